// main.cpp — zuruza-xgrab WINDOW OUT.png
//
// Reads the pixels of an X window (WINDOW as a decimal or 0x-hex id, as
// xdotool prints it, or "root" for the whole screen) from the display in
// $DISPLAY and writes them to OUT.png. The window tests use it to see what
// the real renderer put in the window, which the game's own screenshot
// (drawn again off screen) cannot show.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cairo_owned.h"

namespace {

int Fail(const std::string& why) {
  std::fprintf(stderr, "zuruza-xgrab: %s\n", why.c_str());
  return 1;
}

// The share of one channel mask in a pixel, as 0..255.
unsigned Channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1) == 0) ++shift;
  const unsigned long top = mask >> shift;
  return static_cast<unsigned>(((pixel & mask) >> shift) * 255 / top);
}

// Copies the X image into an RGB24 Cairo picture.
CairoSurface ToSurface(XImage* image) {
  CairoSurface out(cairo_image_surface_create(CAIRO_FORMAT_RGB24, image->width, image->height));
  unsigned char* data = cairo_image_surface_get_data(out.get());
  const int stride = cairo_image_surface_get_stride(out.get());
  for (int y = 0; y < image->height; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < image->width; ++x) {
      const unsigned long p = XGetPixel(image, x, y);
      row[x] = (Channel(p, image->red_mask) << 16) | (Channel(p, image->green_mask) << 8) |
               Channel(p, image->blue_mask);
    }
  }
  cairo_surface_mark_dirty(out.get());
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: zuruza-xgrab WINDOW|root OUT.png\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return Fail("cannot open the display (is DISPLAY set?)");
  char* end = nullptr;
  const Window window = std::strcmp(argv[1], "root") == 0 ? DefaultRootWindow(display)
                                                           : static_cast<Window>(std::strtoul(argv[1], &end, 0));
  XWindowAttributes attrs;
  if (window == 0 || (end != nullptr && *end != '\0') || XGetWindowAttributes(display, window, &attrs) == 0) {
    XCloseDisplay(display);
    return Fail(std::string("no window ") + argv[1]);
  }
  XImage* image = XGetImage(display, window, 0, 0, attrs.width, attrs.height, AllPlanes, ZPixmap);
  if (image == nullptr) {
    XCloseDisplay(display);
    return Fail("cannot read the window's pixels");
  }
  const CairoSurface picture = ToSurface(image);
  XDestroyImage(image);
  XCloseDisplay(display);
  if (cairo_surface_write_to_png(picture.get(), argv[2]) != CAIRO_STATUS_SUCCESS) return Fail(std::string(argv[2]) + ": cannot write");
  std::printf("%s: %dx%d\n", argv[2], attrs.width, attrs.height);
  return 0;
}
