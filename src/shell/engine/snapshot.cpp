// snapshot.cpp — the offscreen software renderer: the current display list
// drawn into a surface for screenshots, the headless runner's PNGs and the
// benchmarks, plus small PNG helpers for tools and tests.
//
// Screenshots are written by our own PNG encoder: every row filtered by its
// left neighbour ("sub") and deflated at zlib's fastest level, which keeps
// the pixels exact at a small part of the default level's time. A queued
// screenshot copies the picture into one of a few buffers made once, and a
// background thread encodes and writes it while the game goes on.
#include <SDL_image.h>
#include <zlib.h>

#include <condition_variable>
#include <cstdio>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

#include "shell/engine/engine_internal.h"

namespace eng {
namespace {

// --- PNG encoding ---------------------------------------------------------

void PutBigEndian32(unsigned char* p, uint32_t v) {
  p[0] = static_cast<unsigned char>(v >> 24);
  p[1] = static_cast<unsigned char>(v >> 16);
  p[2] = static_cast<unsigned char>(v >> 8);
  p[3] = static_cast<unsigned char>(v);
}

bool WriteChunk(std::FILE* f, const char type[4], const unsigned char* data, uint32_t n) {
  unsigned char head[8];
  PutBigEndian32(head, n);
  std::memcpy(head + 4, type, 4);
  uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(type), 4);
  if (n > 0) crc = crc32(crc, data, n);
  unsigned char tail[4];
  PutBigEndian32(tail, static_cast<uint32_t>(crc));
  return std::fwrite(head, 1, 8, f) == 8 && (n == 0 || std::fwrite(data, 1, n, f) == n) &&
         std::fwrite(tail, 1, 4, f) == 4;
}

// The working memory of one encoder: a filtered row and the deflate output.
struct PngScratch {
  unsigned char* row = nullptr;   // 1 + 4 * width bytes
  int rowCap = 0;
  unsigned char out[64 * 1024];
  z_stream z{};
  bool zReady = false;
};

void FreeScratch(PngScratch& s) {
  if (s.zReady) deflateEnd(&s.z);
  s.zReady = false;
  std::free(s.row);
  s.row = nullptr;
  s.rowCap = 0;
}

// Writes w x h pixels, each row `pitch` bytes of 0xAARRGGBB words (SDL's
// ARGB8888 in memory order B G R A on a little-endian machine; read as
// words, so any byte order works), as an opaque-alpha-kept RGBA PNG.
bool EncodePng(std::FILE* f, PngScratch& s, const unsigned char* pixels, int w, int h, int pitch) {
  const int rowBytes = 1 + 4 * w;
  if (s.rowCap < rowBytes) {
    std::free(s.row);
    s.row = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(rowBytes)));
    s.rowCap = s.row ? rowBytes : 0;
    if (!s.row) return false;
  }
  if (!s.zReady) {
    s.z = z_stream{};
    if (deflateInit2(&s.z, Z_BEST_SPEED, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return false;
    s.zReady = true;
  } else if (deflateReset(&s.z) != Z_OK) {
    return false;
  }
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  unsigned char ihdr[13];
  PutBigEndian32(ihdr, static_cast<uint32_t>(w));
  PutBigEndian32(ihdr + 4, static_cast<uint32_t>(h));
  ihdr[8] = 8;   // bits per channel
  ihdr[9] = 6;   // RGBA
  ihdr[10] = ihdr[11] = ihdr[12] = 0;
  if (std::fwrite(kSignature, 1, 8, f) != 8 || !WriteChunk(f, "IHDR", ihdr, 13)) return false;

  auto flush = [&](int mode) {
    do {
      s.z.next_out = s.out;
      s.z.avail_out = sizeof(s.out);
      const int rc = deflate(&s.z, mode);
      if (rc == Z_STREAM_ERROR) return false;
      const uint32_t n = static_cast<uint32_t>(sizeof(s.out) - s.z.avail_out);
      if (n > 0 && !WriteChunk(f, "IDAT", s.out, n)) return false;
    } while (s.z.avail_out == 0);
    return true;
  };
  for (int y = 0; y < h; ++y) {
    const unsigned char* src = pixels + static_cast<size_t>(y) * static_cast<size_t>(pitch);
    unsigned char* dst = s.row;
    *dst++ = 1;  // sub: each byte less the same channel of the pixel to its left
    unsigned char prev[4] = {0, 0, 0, 0};
    for (int x = 0; x < w; ++x) {
      uint32_t word = 0;
      std::memcpy(&word, src + static_cast<size_t>(x) * 4, 4);
      const unsigned char rgba[4] = {static_cast<unsigned char>(word >> 16), static_cast<unsigned char>(word >> 8),
                                     static_cast<unsigned char>(word), static_cast<unsigned char>(word >> 24)};
      for (int c = 0; c < 4; ++c) {
        dst[c] = static_cast<unsigned char>(rgba[c] - prev[c]);
        prev[c] = rgba[c];
      }
      dst += 4;
    }
    s.z.next_in = s.row;
    s.z.avail_in = static_cast<uInt>(rowBytes);
    if (!flush(Z_NO_FLUSH)) return false;
  }
  s.z.next_in = nullptr;
  s.z.avail_in = 0;
  if (!flush(Z_FINISH)) return false;
  return WriteChunk(f, "IEND", nullptr, 0);
}

// Encodes into an open file and closes it; false (the file removed) when
// anything fails, so no half-written picture is left behind. The caller
// logs: the log is the game thread's.
bool EncodeToFile(std::FILE* f, const char* path, PngScratch& s, const unsigned char* pixels, int w, int h,
                  int pitch) {
  bool ok = EncodePng(f, s, pixels, w, h, pitch);
  ok = std::fclose(f) == 0 && ok;
  if (!ok) std::remove(path);
  return ok;
}

PngScratch g_callerScratch;  // for screenshots written at once, on the caller's thread

// --- the background writer ------------------------------------------------

constexpr int kQueueSlots = 3;

struct QueuedShot {
  unsigned char* pixels = nullptr;  // w * h * 4, made once for the surface size
  size_t cap = 0;
  int w = 0, h = 0;
  std::FILE* file = nullptr;        // opened by the caller, so a bad path fails at once
  char path[kPathCap] = {};
};

struct ShotQueue {
  std::mutex lock;
  std::condition_variable changed;
  std::thread worker;
  bool running = false;
  bool stop = false;
  QueuedShot slots[kQueueSlots];
  int head = 0;       // next slot the writer takes
  int queued = 0;     // slots full, waiting or being written
  int failures = 0;   // writes that failed since the game thread last looked
  char failedPath[kPathCap] = {};
  PngScratch scratch;
};
ShotQueue g_queue;

// Called on the game thread with the lock held: names what the writer could
// not write since the last call.
void ReportFailures() {
  ShotQueue& q = g_queue;
  if (q.failures == 0) return;
  if (q.failures == 1) {
    Eng_Log("cannot write the screenshot \"%s\"", q.failedPath);
  } else {
    Eng_Log("cannot write %d screenshots, the last \"%s\"", q.failures, q.failedPath);
  }
  q.failures = 0;
}

void WriterLoop() {
  ShotQueue& q = g_queue;
  std::unique_lock<std::mutex> hold(q.lock);
  for (;;) {
    q.changed.wait(hold, [] { return g_queue.queued > 0 || g_queue.stop; });
    if (q.queued == 0) return;  // stopping, nothing left
    QueuedShot& shot = q.slots[q.head];
    hold.unlock();
    const bool ok = EncodeToFile(shot.file, shot.path, q.scratch, shot.pixels, shot.w, shot.h, shot.w * 4);
    hold.lock();
    if (!ok) {
      ++q.failures;
      std::memcpy(q.failedPath, shot.path, sizeof(q.failedPath));
    }
    shot.file = nullptr;
    q.head = (q.head + 1) % kQueueSlots;
    --q.queued;
    q.changed.notify_all();
  }
}

// The offscreen target matches the surface size: the window's when there is
// one, the configured size when headless. A new size makes a new target.
bool EnsureOffscreen(int w, int h) {
  Backend& b = g_backend;
  if (b.offscreen && b.offscreen->w == w && b.offscreen->h == h) return true;
  Offscreen_Release();
  b.offscreen = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!b.offscreen) {
    Eng_Log("cannot make an offscreen surface of %dx%d: %s", w, h, SDL_GetError());
    return false;
  }
  b.offscreenRenderer = SDL_CreateSoftwareRenderer(b.offscreen);
  if (!b.offscreenRenderer) {
    Eng_Log("cannot make a software renderer: %s", SDL_GetError());
    SDL_FreeSurface(b.offscreen);
    b.offscreen = nullptr;
    return false;
  }
  return true;
}

}  // namespace

void Offscreen_Release() {
  Backend& b = g_backend;
  Textures_ForgetRenderer(kSlotOffscreen);
  Labels_ForgetRenderer(kSlotOffscreen);
  if (b.offscreenRenderer) SDL_DestroyRenderer(b.offscreenRenderer);
  if (b.offscreen) SDL_FreeSurface(b.offscreen);
  b.offscreenRenderer = nullptr;
  b.offscreen = nullptr;
}

}  // namespace eng

int Eng_RenderOffscreen() {
  eng::Backend& b = eng::g_backend;
  if (!b.initialised) return -1;
  const int w = Eng_PixelWidth(), h = Eng_PixelHeight();
  if (!eng::EnsureOffscreen(w, h)) return -1;
  eng::DisplayList_Render(b.offscreenRenderer, eng::kSlotOffscreen, eng::MakeViewport(w, h));
  // The window counts its own passes; a headless run counts these.
  if (b.headless) eng::Labels_EndPass();
  return 0;
}

int Eng_PrepareLabels() {
  const eng::Backend& b = eng::g_backend;
  if (!b.initialised) return 0;
  const int ready = eng::DisplayList_PrepareLabels(eng::MakeViewport(Eng_PixelWidth(), Eng_PixelHeight()));
  if (b.headless) eng::Labels_EndPass();
  return ready;
}

bool Eng_OffscreenPixel(int x, int y, uint8_t rgba[4]) {
  const SDL_Surface* s = eng::g_backend.offscreen;
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return false;
  const Uint8* row = static_cast<const Uint8*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch);
  Uint32 pixel = 0;
  std::memcpy(&pixel, row + static_cast<size_t>(x) * 4, 4);
  SDL_GetRGBA(pixel, s->format, &rgba[0], &rgba[1], &rgba[2], &rgba[3]);
  return true;
}

int Eng_SaveScreenshot(const char* path) {
  if (!path || Eng_RenderOffscreen() != 0) return -1;
  std::FILE* f = std::fopen(path, "wb");
  if (!f) {
    Eng_Log("cannot write the screenshot \"%s\": %s", path, std::strerror(errno));
    return -1;
  }
  const SDL_Surface* s = eng::g_backend.offscreen;
  if (!eng::EncodeToFile(f, path, eng::g_callerScratch, static_cast<const unsigned char*>(s->pixels), s->w, s->h,
                         s->pitch)) {
    Eng_Log("cannot write the screenshot \"%s\"", path);
    return -1;
  }
  return 0;
}

int Eng_QueueScreenshot(const char* path) {
  using eng::g_queue;
  if (!path || std::strlen(path) >= sizeof(g_queue.slots[0].path) || Eng_RenderOffscreen() != 0) return -1;
  const SDL_Surface* s = eng::g_backend.offscreen;
  const size_t bytes = static_cast<size_t>(s->w) * static_cast<size_t>(s->h) * 4;
  std::unique_lock<std::mutex> hold(g_queue.lock);
  if (!g_queue.running) {
    g_queue.stop = false;
    g_queue.worker = std::thread(eng::WriterLoop);
    g_queue.running = true;
  }
  // With every buffer waiting to be written, the game waits for the oldest.
  g_queue.changed.wait(hold, [] { return g_queue.queued < eng::kQueueSlots; });
  eng::ReportFailures();
  eng::QueuedShot& shot = g_queue.slots[(g_queue.head + g_queue.queued) % eng::kQueueSlots];
  if (shot.cap < bytes) {
    std::free(shot.pixels);
    shot.pixels = static_cast<unsigned char*>(std::malloc(bytes));
    shot.cap = shot.pixels ? bytes : 0;
    if (!shot.pixels) {
      Eng_Log("no memory for a screenshot of %dx%d", s->w, s->h);
      return -1;
    }
  }
  shot.file = std::fopen(path, "wb");
  if (!shot.file) {
    Eng_Log("cannot write the screenshot \"%s\": %s", path, std::strerror(errno));
    return -1;
  }
  for (int y = 0; y < s->h; ++y) {
    std::memcpy(shot.pixels + static_cast<size_t>(y) * static_cast<size_t>(s->w) * 4,
                static_cast<const unsigned char*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch),
                static_cast<size_t>(s->w) * 4);
  }
  shot.w = s->w;
  shot.h = s->h;
  std::snprintf(shot.path, sizeof(shot.path), "%s", path);
  ++g_queue.queued;
  g_queue.changed.notify_all();
  return 0;
}

void Eng_FinishScreenshots() {
  using eng::g_queue;
  std::unique_lock<std::mutex> hold(g_queue.lock);
  if (!g_queue.running) return;
  g_queue.stop = true;
  g_queue.changed.notify_all();
  hold.unlock();
  g_queue.worker.join();
  hold.lock();
  eng::ReportFailures();
  g_queue.running = false;
  g_queue.stop = false;
  for (eng::QueuedShot& shot : g_queue.slots) {
    std::free(shot.pixels);
    shot = eng::QueuedShot{};
  }
  g_queue.head = g_queue.queued = 0;
  eng::FreeScratch(g_queue.scratch);
}

int Eng_WriteTestPNG(const char* path, int w, int h, const uint32_t* rgba) {
  if (!path || !rgba || w <= 0 || h <= 0) return -1;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return -1;
  for (int y = 0; y < h; ++y) {
    Uint8* row = static_cast<Uint8*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch);
    for (int x = 0; x < w; ++x) {
      const uint32_t c = rgba[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
      const Uint8 bytes[4] = {static_cast<Uint8>(c >> 24), static_cast<Uint8>(c >> 16),
                              static_cast<Uint8>(c >> 8), static_cast<Uint8>(c)};
      std::memcpy(row + static_cast<size_t>(x) * 4, bytes, 4);
    }
  }
  const int rc = IMG_SavePNG(s, path) == 0 ? 0 : -1;
  if (rc != 0) Eng_Log("cannot write \"%s\": %s", path, IMG_GetError());
  SDL_FreeSurface(s);
  return rc;
}

uint32_t* Eng_ReadPNG(const char* path, int* w, int* h) {
  if (w) *w = 0;
  if (h) *h = 0;
  if (!path) return nullptr;
  SDL_Surface* loaded = IMG_Load(path);
  if (!loaded) return nullptr;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!s) return nullptr;
  const size_t count = static_cast<size_t>(s->w) * static_cast<size_t>(s->h);
  uint32_t* out = static_cast<uint32_t*>(std::malloc(count * 4 + 4));
  if (out) {
    for (int y = 0; y < s->h; ++y) {
      const Uint8* row = static_cast<const Uint8*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch);
      for (int x = 0; x < s->w; ++x) {
        const Uint8* p = row + static_cast<size_t>(x) * 4;
        out[static_cast<size_t>(y) * static_cast<size_t>(s->w) + static_cast<size_t>(x)] =
            (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
      }
    }
    if (w) *w = s->w;
    if (h) *h = s->h;
  }
  SDL_FreeSurface(s);
  return out;
}

void Eng_FreePNG(uint32_t* pixels) { std::free(pixels); }
