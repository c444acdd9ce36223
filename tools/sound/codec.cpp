// codec.cpp — Vorbis and MP3 through libvorbisenc/libvorbisfile, LAME and
// libmpg123.
#include "codec.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include <lame/lame.h>
#include <mpg123.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

namespace snd {
namespace {

constexpr float kVorbisQuality = 0.4f;  // about 110 kbit/s for mono
constexpr int kMp3Quality = 4;          // VBR, about 160 kbit/s stereo

// Returns true only when all bytes were accepted and the close succeeded. fclose is tested first
// in the condition so that the file is closed after a short write too, and because buffered data
// may fail only at that point.
bool WriteFile(const std::string& path, const std::vector<unsigned char>& bytes, std::string& error) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) { error = "cannot write " + path; return false; }
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  if (std::fclose(f) != 0 || !ok) { error = "failed writing " + path; return false; }
  return true;
}

// Copies the bytes at once, since the page only points into memory owned by the Ogg stream, which
// later calls on that stream may reuse.
void AppendPage(const ogg_page& page, std::vector<unsigned char>& out) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

// The Vorbis encoder and the Ogg stream of one file.
struct OggEncoder {
  // The members are linked by pointers: vd refers to vi, and vb to vd. The struct is therefore
  // passed by reference and not copied, and WriteOgg clears the members in the reverse order of
  // their set-up.
  vorbis_info vi;
  vorbis_comment vc;
  vorbis_dsp_state vd;
  vorbis_block vb;
  ogg_stream_state os;
};

// The three header packets, flushed to pages of their own.
void WriteOggHeaders(OggEncoder& enc, std::vector<unsigned char>& out) {
  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&enc.vd, &enc.vc, &header, &comments, &codebooks);
  ogg_stream_packetin(&enc.os, &header);
  ogg_stream_packetin(&enc.os, &comments);
  ogg_stream_packetin(&enc.os, &codebooks);
  // Flushing forces out even a partly filled page. Ogg Vorbis needs the first audio packet to
  // begin on a fresh page, so nothing of the headers may still be waiting when DrainOgg adds
  // packets.
  ogg_page page;
  while (ogg_stream_flush(&enc.os, &page) != 0) AppendPage(page, out);
}

// n frames from frame `done` into the encoder; n = 0 marks the end.
void FeedOgg(OggEncoder& enc, const Pcm& pcm, size_t done, size_t n) {
  if (n == 0) {
    vorbis_analysis_wrote(&enc.vd, 0);
    return;
  }
  // The encoder wants one array per channel while Pcm interleaves them: in stereo, frame 10 of
  // channel 1 comes from data[21].
  float** buffer = vorbis_analysis_buffer(&enc.vd, static_cast<int>(n));
  for (size_t i = 0; i < n; ++i) {
    for (int c = 0; c < pcm.channels; ++c) buffer[c][i] = pcm.data[(done + i) * pcm.channels + c];
  }
  vorbis_analysis_wrote(&enc.vd, static_cast<int>(n));
}

// Encodes every block the encoder holds into pages; true once the last
// page is out.
bool DrainOgg(OggEncoder& enc, std::vector<unsigned char>& out) {
  bool eos = false;
  ogg_page page;
  while (vorbis_analysis_blockout(&enc.vd, &enc.vb) == 1) {
    // No packet is requested here because the block goes through the bitrate manager, which then
    // hands out the finished packets in the inner loop.
    vorbis_analysis(&enc.vb, nullptr);
    vorbis_bitrate_addblock(&enc.vb);
    ogg_packet packet;
    while (vorbis_bitrate_flushpacket(&enc.vd, &packet)) {
      ogg_stream_packetin(&enc.os, &packet);
      // pageout gives a page only when enough data has gathered, so the remainder stays in enc.os
      // for a later call.
      while (ogg_stream_pageout(&enc.os, &page) != 0) {
        AppendPage(page, out);
        if (ogg_page_eos(&page)) eos = true;
      }
    }
  }
  return eos;
}

}  // namespace

bool WriteOgg(const Pcm& pcm, const std::string& path, int serial, std::string& error) {
  OggEncoder enc;
  vorbis_info_init(&enc.vi);
  if (vorbis_encode_init_vbr(&enc.vi, pcm.channels, kRate, kVorbisQuality) != 0) {
    // Only vi has been set up at this point, so it is the only member to clear.
    vorbis_info_clear(&enc.vi);
    error = "vorbis encoder refused the format";
    return false;
  }
  vorbis_comment_init(&enc.vc);
  vorbis_analysis_init(&enc.vd, &enc.vi);
  vorbis_block_init(&enc.vd, &enc.vb);
  ogg_stream_init(&enc.os, serial);

  std::vector<unsigned char> out;
  WriteOggHeaders(enc, out);
  const size_t frames = pcm.Frames();
  constexpr size_t kChunk = 4096;
  bool eos = false;
  for (size_t done = 0; !eos;) {
    // 10000 frames go in as 4096, 4096 and 1808. The next pass gets n = 0, which signals the end;
    // an empty Pcm gets there on the first pass.
    const size_t n = std::min(kChunk, frames - done);
    FeedOgg(enc, pcm, done, n);
    done += n;
    eos = DrainOgg(enc, out);
    // The end has been signalled but no final page was seen. Whatever the stream still holds is
    // flushed and the loop is ended by hand, as another pass would only feed n = 0 again.
    if (n == 0 && !eos) {
      ogg_page page;
      while (ogg_stream_flush(&enc.os, &page) != 0) AppendPage(page, out);
      eos = true;
    }
  }
  ogg_stream_clear(&enc.os);
  vorbis_block_clear(&enc.vb);
  vorbis_dsp_clear(&enc.vd);
  vorbis_comment_clear(&enc.vc);
  vorbis_info_clear(&enc.vi);
  return WriteFile(path, out, error);
}

bool WriteMp3(const Pcm& pcm, const std::string& path, std::string& error) {
  lame_global_flags* gf = lame_init();
  if (!gf) { error = "cannot start the MP3 encoder"; return false; }
  lame_set_in_samplerate(gf, kRate);
  // Set explicitly because LAME may otherwise choose a lower output rate and resample.
  lame_set_out_samplerate(gf, kRate);
  lame_set_num_channels(gf, pcm.channels);
  lame_set_mode(gf, pcm.channels == 2 ? JOINT_STEREO : MONO);
  lame_set_VBR(gf, vbr_default);
  lame_set_VBR_quality(gf, static_cast<float>(kMp3Quality));
  lame_set_quality(gf, 5);
  // Makes LAME reserve a frame at the start of the stream, which the code after the flush fills
  // in.
  lame_set_bWriteVbrTag(gf, 1);
  if (lame_init_params(gf) < 0) {
    lame_close(gf);
    error = "MP3 encoder refused the format";
    return false;
  }
  const size_t frames = pcm.Frames();
  std::vector<float> left(frames), right(frames);
  for (size_t i = 0; i < frames; ++i) {
    left[i] = pcm.data[i * pcm.channels];
    // With one channel the added index is 0, so right repeats left; with two it picks the second
    // sample of the frame.
    right[i] = pcm.data[i * pcm.channels + (pcm.channels - 1)];
  }
  // LAME's worst case for one call is 1.25 bytes per sample plus 7200. The other 16384 bytes leave
  // room for the flush, which writes into the same vector; 1000 frames give 24834 bytes.
  std::vector<unsigned char> out(frames * 5 / 4 + 7200 + 16384);
  // The float interface takes samples in -1..1.
  int bytes = lame_encode_buffer_ieee_float(gf, left.data(), right.data(), static_cast<int>(frames),
                                            out.data(), static_cast<int>(out.size()));
  if (bytes < 0) {
    lame_close(gf);
    error = "MP3 encoding failed";
    return false;
  }
  size_t used = static_cast<size_t>(bytes);
  // Gets the frames LAME still buffers, appended right after the bytes already used.
  bytes = lame_encode_flush(gf, out.data() + used, static_cast<int>(out.size() - used));
  if (bytes < 0) {
    lame_close(gf);
    error = "MP3 encoding failed at the end";
    return false;
  }
  used += static_cast<size_t>(bytes);
  out.resize(used);
  // The info frame (delay, padding, length) replaces the placeholder the
  // encoder left at the start.
  unsigned char tag[4096];
  // Has to run after the flush, when the totals are known, and before lame_close frees the
  // encoder.
  const size_t tagSize = lame_get_lametag_frame(gf, tag, sizeof tag);
  if (tagSize > 0 && tagSize <= out.size()) std::memcpy(out.data(), tag, tagSize);
  lame_close(gf);
  return WriteFile(path, out, error);
}

// Appends the decoded frames interleaved, undoing the per-channel layout the library returns. If
// decoding fails part way, pcm keeps what was read so far.
bool ReadOgg(const std::string& path, Pcm& pcm, int& rate, std::string& error) {
  OggVorbis_File vf;
  if (ov_fopen(path.c_str(), &vf) != 0) { error = "not a readable Ogg Vorbis file: " + path; return false; }
  const vorbis_info* vi = ov_info(&vf, -1);
  pcm.channels = vi->channels;
  rate = static_cast<int>(vi->rate);
  pcm.data.clear();
  int section = 0;
  for (;;) {
    float** channels = nullptr;
    const long n = ov_read_float(&vf, &channels, 4096, &section);
    // Any negative result counts as damage, including a gap in the data that the library itself
    // could skip.
    if (n < 0) { ov_clear(&vf); error = "damaged Vorbis stream in " + path; return false; }
    if (n == 0) break;
    for (long i = 0; i < n; ++i) {
      for (int c = 0; c < pcm.channels; ++c) pcm.data.push_back(channels[c][i]);
    }
  }
  ov_clear(&vf);
  return true;
}

bool ReadMp3(const std::string& path, Pcm& pcm, int& rate, std::string& error) {
  mpg123_handle* mh = mpg123_new(nullptr, nullptr);
  if (!mh) { error = "cannot start the MP3 decoder"; return false; }
  // Gapless decoding drops the delay and padding recorded in the info frame, so a file from
  // WriteMp3 comes back at its original length.
  mpg123_param(mh, MPG123_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0.0);
  // Clears the default formats so that only 32-bit float output is allowed. The cast in the read
  // loop depends on this.
  mpg123_format_none(mh);
  for (long r : {44100L, 48000L, 32000L, 22050L}) mpg123_format(mh, r, MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
  if (mpg123_open(mh, path.c_str()) != MPG123_OK) {
    mpg123_delete(mh);
    error = "cannot open " + path;
    return false;
  }
  long r = 0;
  int channels = 0, encoding = 0;
  if (mpg123_getformat(mh, &r, &channels, &encoding) != MPG123_OK) {
    mpg123_close(mh);
    mpg123_delete(mh);
    error = "not an MP3 stream: " + path;
    return false;
  }
  rate = static_cast<int>(r);
  pcm.channels = channels;
  pcm.data.clear();
  std::vector<unsigned char> buffer(65536);
  for (;;) {
    size_t got = 0;
    const int rc = mpg123_read(mh, buffer.data(), buffer.size(), &got);
    const float* f = reinterpret_cast<const float*>(buffer.data());
    // got counts bytes, so a full buffer holds 16384 floats. The samples are stored before rc is
    // examined because the last ones may arrive together with MPG123_DONE.
    pcm.data.insert(pcm.data.end(), f, f + got / sizeof(float));
    if (rc == MPG123_DONE) break;
    // A new-format result is a notice and not an error, so reading goes on.
    if (rc != MPG123_OK && rc != MPG123_NEW_FORMAT) {
      mpg123_close(mh);
      mpg123_delete(mh);
      error = "damaged MP3 stream in " + path;
      return false;
    }
  }
  mpg123_close(mh);
  mpg123_delete(mh);
  return true;
}

}  // namespace snd
