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
// How much of a loop's start is first tried after its end: a short block's step.
constexpr std::size_t kLoopLead = 128;

// libvorbis's encoder state, released in reverse order of its setup, and the stream
// it has written so far.
struct Encoder {
  vorbis_info info{};
  vorbis_comment comment{};
  vorbis_dsp_state dsp{};
  vorbis_block block{};
  ogg_stream_state stream{};
  bool analysing = false;
  std::string bytes;
  ogg_int64_t endAt = -1;   // a loop's length: the final packet's granule position
  ogg_int64_t overrun = 0;  // the first end of a packet, not the final one, past endAt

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

void WritePage(Encoder& e, const ogg_page& page) {
  e.bytes.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
  e.bytes.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
}

void WriteHeaders(Encoder& e) {
  ogg_packet id, comments, codebooks;
  vorbis_analysis_headerout(&e.dsp, &e.comment, &id, &comments, &codebooks);
  ogg_stream_packetin(&e.stream, &id);
  ogg_stream_packetin(&e.stream, &comments);
  ogg_stream_packetin(&e.stream, &codebooks);
  // The audio starts on a fresh page, as decoders expect.
  for (ogg_page page; ogg_stream_flush(&e.stream, &page) != 0;) WritePage(e, page);
}

// Puts a packet in the stream and writes the pages it fills. A loop's final packet ends
// the stream at the loop's length; decoders trim only the final packet, so an earlier
// one that ends past it is noted (the stream would play too long).
void Submit(Encoder& e, ogg_packet& packet) {
  if (e.endAt >= 0 && packet.e_o_s) packet.granulepos = e.endAt;
  if (e.endAt >= 0 && !packet.e_o_s && packet.granulepos > e.endAt && e.overrun == 0) e.overrun = packet.granulepos;
  ogg_stream_packetin(&e.stream, &packet);
  for (ogg_page page; ogg_stream_pageout(&e.stream, &page) != 0;) WritePage(e, page);
}

// Encodes whatever the analysis has buffered.
void Drain(Encoder& e) {
  while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
    vorbis_analysis(&e.block, nullptr);
    vorbis_bitrate_addblock(&e.block);
    for (ogg_packet packet; vorbis_bitrate_flushpacket(&e.dsp, &packet) == 1;) Submit(e, packet);
  }
}

void Feed(Encoder& e, const float* samples, std::size_t count) {
  for (std::size_t at = 0; at < count; at += kChunk) {
    const std::size_t n = std::min(kChunk, count - at);
    float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
    std::copy_n(samples + at, n, buffer[0]);
    vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
    Drain(e);
  }
}

// One whole stream of the samples, followed by lead samples of their start that the
// final packet's granule position cuts off again (none: a plain stream).
bool Encode(Encoder& e, const std::vector<float>& samples, int rate, float quality, std::size_t lead,
            std::string& error) {
  if (vorbis_encode_init_vbr(&e.info, 1, rate, quality) != 0) {
    error = "the Vorbis encoder refuses rate " + std::to_string(rate);
    return false;
  }
  vorbis_analysis_init(&e.dsp, &e.info);
  vorbis_block_init(&e.dsp, &e.block);
  ogg_stream_init(&e.stream, kSerial);
  e.analysing = true;
  WriteHeaders(e);
  if (lead > 0) e.endAt = static_cast<ogg_int64_t>(samples.size());
  Feed(e, samples.data(), samples.size());
  Feed(e, samples.data(), lead);
  vorbis_analysis_wrote(&e.dsp, 0);  // the end of the stream
  Drain(e);
  for (ogg_page page; ogg_stream_flush(&e.stream, &page) != 0;) WritePage(e, page);
  return true;
}

}  // namespace

bool WriteOggVorbis(const std::filesystem::path& file, const std::vector<float>& samples, int rate, float quality,
                    bool loop, std::string& error) {
  std::string bytes;
  std::size_t lead = loop ? std::min(kLoopLead, samples.size()) : 0;
  for (;;) {
    Encoder e;
    if (!Encode(e, samples, rate, quality, lead, error)) return false;
    bytes = std::move(e.bytes);
    if (e.overrun == 0) break;
    // A packet ended past the loop: end the lead there, where the final packet then
    // ends; the encoder chooses its blocks anew, so this is tried again, down to none.
    const auto shorter = static_cast<std::size_t>(e.overrun - static_cast<ogg_int64_t>(samples.size()));
    lead = shorter < lead ? shorter : 0;
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) {
    error = "cannot create " + file.string();
    return false;
  }
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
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
