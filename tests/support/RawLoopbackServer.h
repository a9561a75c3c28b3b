#pragma once
// RawLoopbackServer: a server on a free 127.0.0.1 port made of bare sockets, for what an
// HTTP server library cannot stage (a server that takes the connection and never answers)
// and for the tests that must not link one (the headless runner's).

#include <string>
#include <thread>

namespace kalameh::test {

class RawLoopbackServer {
 public:
  // Listens and never answers: the kernel completes each connection, nothing reads it.
  RawLoopbackServer();
  // Answers the first request with reply (the whole response, status line to body), from
  // its own thread, then closes that connection.
  explicit RawLoopbackServer(std::string reply);
  ~RawLoopbackServer();
  RawLoopbackServer(const RawLoopbackServer&) = delete;
  RawLoopbackServer& operator=(const RawLoopbackServer&) = delete;

  std::string url() const;

  // A loopback address where nothing listens: a port the kernel handed out and took back.
  static std::string RefusingUrl();

 private:
  void AnswerOnce();

  std::string reply_;
  int fd_ = -1;
  int port_ = 0;
  std::thread thread_;
};

}  // namespace kalameh::test
