// image_load.cpp — image entries and image sets of the motion sprite files.
//
// Resource 2 of a motion file is a directory container with one image set
// per resource; each set is a container with one entry per image. An entry
// gives the source rectangle and pivot of one picture in the texture that
// shares the motion file's name with the ending "png".
#include <cstdlib>
#include <cstring>

#include "resources/image.h"
#include "resources/mix_internal.h"
#include "resources/resources.h"
#include "shell/engine/engine.h"

namespace {

constexpr int kImageDirectoryResource = 2;

// Byte 2 of an entry above this value selects the long form.
constexpr int8_t kShortFormMax = 9;
constexpr int32_t kLongEntryBytes = 11;
constexpr int32_t kShortEntryBytes = 7;
constexpr int32_t kFormByte = 2;

uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// "logo.mot" takes its texture from "logo.png". A name filling the whole
// field has no terminator and is refused.
bool TextureNameOf(const char* setName, char* out, size_t cap) {
  const size_t len = strnlen(setName, cap);
  if (len <= 3 || len >= cap) return false;
  std::memcpy(out, setName, len - 3);
  std::memcpy(out + len - 3, "png", 4);
  return true;
}

// Parses the directory, then the image set numbered `set` inside it, and
// names the set after the motion file. False (with a log line) when either
// is broken or the set does not exist.
bool OpenImageSet(const char* fileName, const uint8_t* res2, int32_t len, int set, MixRecord* imageSet) {
  MixRecord directory;
  InitMixFile(&directory);
  if (M_GetMixFile(&directory, res2, len) <= 0) {
    Eng_Log("image directory broken in \"%s\"", fileName);
    return false;
  }

  const uint8_t* setBytes = nullptr;
  int32_t setLength = 0;
  const bool found = MixResourceSpan(&directory, set, &setBytes, &setLength);
  const bool parsed = found && M_GetMixFile(imageSet, setBytes, setLength) > 0;
  M_CloseMixFile(&directory);
  if (!found) {
    Eng_Log("image set %d missing in \"%s\"", set, fileName);
    return false;
  }
  if (!parsed) {
    Eng_Log("image set %d broken in \"%s\"", set, fileName);
    return false;
  }

  std::memcpy(imageSet->name, fileName, std::strlen(fileName) + 1);
  return true;
}

}  // namespace

/*
==============
M_LoadImageFromMixFile

Fills one image record from entry i of an image set, in the long form
(byte 2 above 9) or the short form, which leaves the record's source x and
y as they are. Returns 1, or 0 when the set is unnamed or empty, entry i
does not exist, or the entry is shorter than its form needs.
==============
*/
int M_LoadImageFromMixFile(const MixRecord* set, _IMAGE* img, int i) {
  if (set == nullptr || img == nullptr || i < 0) return 0;
  if (set->index == nullptr || set->data == nullptr) return 0;

  char textureName[sizeof(set->name)];
  if (!TextureNameOf(set->name, textureName, sizeof(textureName))) return 0;

  const uint8_t* entry = nullptr;
  int32_t length = 0;
  if (!MixResourceSpan(set, i, &entry, &length) || length <= kFormByte) return 0;

  float x = static_cast<float>(img->x);
  float y = static_cast<float>(img->y);
  float w = 0, h = 0, pivotX = 0, pivotY = 0;
  const int8_t form = static_cast<int8_t>(entry[kFormByte]);
  if (form > kShortFormMax) {
    if (length < kLongEntryBytes) return 0;
    x = ReadU16(entry + 3);
    y = ReadU16(entry + 5);
    w = entry[7];
    h = entry[8];
    pivotX = static_cast<int8_t>(entry[9]);
    pivotY = static_cast<int8_t>(entry[10]);
  } else {
    if (length < kShortEntryBytes) return 0;
    w = entry[3];
    h = entry[4];
    pivotX = static_cast<int8_t>(entry[5]);
    pivotY = static_cast<int8_t>(entry[6]);
  }

  M_MakeImage(img, x, y, w, h, pivotX, pivotY, textureName);
  return 1;
}

/*
==============
M_LoadImageFromRes

Loads image `image` of set `set` into images[0], or with image -1 every
image of the set into images[0..n-1]. A set bigger than the array loads
its first `capacity` images. Returns the number of records filled.
==============
*/
int M_LoadImageFromRes(const char* fileName, const uint8_t* res2, int32_t len, int set, _IMAGE* images,
                       int capacity, int image) {
  if (fileName == nullptr || images == nullptr || capacity <= 0 || image < -1) return 0;
  if (std::strlen(fileName) >= sizeof(MixRecord::name)) {
    Eng_Log("image file name too long: \"%s\"", fileName);
    return 0;
  }

  MixRecord imageSet;
  InitMixFile(&imageSet);
  if (!OpenImageSet(fileName, res2, len, set, &imageSet)) return 0;

  int loaded = 0;
  if (image >= 0) {
    loaded = M_LoadImageFromMixFile(&imageSet, &images[0], image);
  } else {
    int n = imageSet.count;
    if (n > capacity) {
      Eng_Log("image set %d of \"%s\" holds %d images, only %d fit", set, fileName, n, capacity);
      n = capacity;
    }
    for (int i = 0; i < n; ++i) loaded += M_LoadImageFromMixFile(&imageSet, &images[i], i);
  }

  M_CloseMixFile(&imageSet);
  return loaded;
}

/*
==============
M_LoadImageFromMotFile

Opens a motion file, takes its image-set directory and loads one image or,
with image -1, the whole set. A missing file leaves the records untouched.
==============
*/
int M_LoadImageFromMotFile(const char* fileName, int set, _IMAGE* images, int capacity, int image) {
  MixRecord mix;
  InitMixFile(&mix);
  if (M_OpenMixFile(&mix, fileName) <= 0) return 0;

  int32_t len = 0;
  uint8_t* res2 = M_GetResFromMixFile(&mix, kImageDirectoryResource, &len);
  M_CloseMixFile(&mix);
  if (res2 == nullptr) {
    Eng_Log("no image sets in \"%s\"", fileName);
    return 0;
  }

  const int loaded = M_LoadImageFromRes(fileName, res2, len, set, images, capacity, image);
  std::free(res2);
  return loaded;
}

/*
==============
M_LoadImageAllFromMotFile
==============
*/
int M_LoadImageAllFromMotFile(const char* fileName, int set, _IMAGE* images, int capacity) {
  return M_LoadImageFromMotFile(fileName, set, images, capacity, -1);
}

/*
==============
FreeImage

Clears the record; its texture stays registered for other records.
==============
*/
void FreeImage(_IMAGE* img) {
  if (img == nullptr) return;
  std::memset(img, 0, sizeof(*img));
}
