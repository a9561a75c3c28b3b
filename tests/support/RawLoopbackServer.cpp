/*
 * Sends one canned reply over bare TCP, or only listens. Both constructors bind and listen before
 * returning, so a client can connect to url() at once, even before the answering thread reaches
 * accept. That thread handles a single connection, and the destructor joins it before closing the
 * listening socket, so accept never works on a closed descriptor.
 */
#include "support/RawLoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kalameh::test {

namespace {

// A socket bound to a free loopback port; port is set to the one the kernel chose.
int BoundSocket(int& port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof a;
  // The zeroed address leaves the port at 0, which asks the kernel for a free one; getsockname
  // then reads back which it chose.
  bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size);
  port = ntohs(a.sin_port);
  return fd;
}

std::string UrlOf(int port) { return "http://127.0.0.1:" + std::to_string(port) + "/"; }

}  // namespace

RawLoopbackServer::RawLoopbackServer() {
  fd_ = BoundSocket(port_);
  listen(fd_, 4);
}

RawLoopbackServer::RawLoopbackServer(std::string reply) : reply_(std::move(reply)) {
  fd_ = BoundSocket(port_);
  listen(fd_, 1);
  thread_ = std::thread([this] { AnswerOnce(); });
}

RawLoopbackServer::~RawLoopbackServer() {
  if (thread_.joinable()) {
    shutdown(fd_, SHUT_RDWR);  // wakes an accept that is still waiting
    thread_.join();
  }
  close(fd_);
}

std::string RawLoopbackServer::url() const { return UrlOf(port_); }

std::string RawLoopbackServer::RefusingUrl() {
  int port = 0;
  close(BoundSocket(port));
  return UrlOf(port);
}

void RawLoopbackServer::AnswerOnce() {
  const int c = accept(fd_, nullptr, nullptr);
  if (c < 0) return;
  std::string request;
  char buffer[512];
  // The blank line that ends the headers may arrive split over two reads, so the search covers all
  // the text gathered so far; a body is not waited for.
  for (ssize_t n; request.find("\r\n\r\n") == std::string::npos && (n = read(c, buffer, sizeof buffer)) > 0;)
    request.append(buffer, static_cast<std::size_t>(n));
  ssize_t ignored = write(c, reply_.data(), reply_.size());
  (void)ignored;
  close(c);
}

}  // namespace kalameh::test
