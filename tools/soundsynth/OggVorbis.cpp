#include "OggVorbis.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <fstream>

namespace kalameh::sound {

namespace {

// Any constant will do; a random one (as encoders usually pick) would change every build.
constexpr int kSerial = 0x4b616c61;
constexpr std::size_t kChunk = 4096;
// How much of a loop's start is encoded after its end: a short block's step (128
// samples for these settings), so only the final packet ends past the loop.
constexpr std::size_t kLoopLead = 128;

// libvorbis's encoder state, released in reverse order of its setup.
struct Encoder {
  vorbis_info info{};
  vorbis_comment comment{};
  vorbis_dsp_state dsp{};
  vorbis_block block{};
  ogg_stream_state stream{};
  bool analysing = false;
  ogg_int64_t endAt = -1;  // a loop's length: the final packet's granule position

  Encoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  ~Encoder() {
    if (analysing) {
      ogg_stream_clear(&stream);
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;
};

void WritePage(std::ofstream& out, const ogg_page& page) {
  out.write(reinterpret_cast<const char*>(page.header), page.header_len);
  out.write(reinterpret_cast<const char*>(page.body), page.body_len);
}

void WriteHeaders(Encoder& e, std::ofstream& out) {
  ogg_packet id, comments, codebooks;
  vorbis_analysis_headerout(&e.dsp, &e.comment, &id, &comments, &codebooks);
  ogg_stream_packetin(&e.stream, &id);
  ogg_stream_packetin(&e.stream, &comments);
  ogg_stream_packetin(&e.stream, &codebooks);
  // The audio starts on a fresh page, as decoders expect.
  for (ogg_page page; ogg_stream_flush(&e.stream, &page) != 0;) WritePage(out, page);
}

// Puts a packet in the stream and writes the pages it fills.
void Submit(Encoder& e, ogg_packet& packet, std::ofstream& out) {
  if (packet.e_o_s && e.endAt >= 0) packet.granulepos = e.endAt;
  ogg_stream_packetin(&e.stream, &packet);
  for (ogg_page page; ogg_stream_pageout(&e.stream, &page) != 0;) WritePage(out, page);
}

// Encodes whatever the analysis has buffered.
void Drain(Encoder& e, std::ofstream& out) {
  while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
    vorbis_analysis(&e.block, nullptr);
    vorbis_bitrate_addblock(&e.block);
    for (ogg_packet packet; vorbis_bitrate_flushpacket(&e.dsp, &packet) == 1;) Submit(e, packet, out);
  }
}

void Feed(Encoder& e, const float* samples, std::size_t count, std::ofstream& out) {
  for (std::size_t at = 0; at < count; at += kChunk) {
    const std::size_t n = std::min(kChunk, count - at);
    float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
    std::copy_n(samples + at, n, buffer[0]);
    vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
    Drain(e, out);
  }
}

}  // namespace

bool WriteOggVorbis(const std::filesystem::path& file, const std::vector<float>& samples, int rate, float quality,
                    bool loop, std::string& error) {
  Encoder e;
  if (vorbis_encode_init_vbr(&e.info, 1, rate, quality) != 0) {
    error = "the Vorbis encoder refuses rate " + std::to_string(rate);
    return false;
  }
  vorbis_analysis_init(&e.dsp, &e.info);
  vorbis_block_init(&e.dsp, &e.block);
  ogg_stream_init(&e.stream, kSerial);
  e.analysing = true;

  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) {
    error = "cannot create " + file.string();
    return false;
  }
  WriteHeaders(e, out);
  Feed(e, samples.data(), samples.size(), out);
  if (loop) {
    e.endAt = static_cast<ogg_int64_t>(samples.size());
    Feed(e, samples.data(), std::min(kLoopLead, samples.size()), out);
  }
  vorbis_analysis_wrote(&e.dsp, 0);  // the end of the stream
  Drain(e, out);
  for (ogg_page page; ogg_stream_flush(&e.stream, &page) != 0;) WritePage(out, page);
  out.close();
  if (!out) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

std::vector<float> ReadOggVorbis(const std::filesystem::path& file) {
  std::vector<float> samples;
  OggVorbis_File vf;
  if (ov_fopen(file.c_str(), &vf) != 0) return samples;
  for (;;) {
    float** pcm = nullptr;
    int section = 0;
    const long frames = ov_read_float(&vf, &pcm, static_cast<int>(kChunk), &section);
    if (frames <= 0) break;
    samples.insert(samples.end(), pcm[0], pcm[0] + frames);
  }
  ov_clear(&vf);
  return samples;
}

}  // namespace kalameh::sound
