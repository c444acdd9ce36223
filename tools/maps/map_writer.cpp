// map_writer.cpp — see map_writer.h.
#include "map_writer.h"

#include "assetlib.h"

namespace {

// The count sits at offset 2 and the bases follow from offset 4, two bytes apart, so map 2 has its
// base at offset 8.
Bytes MapIndex(const std::vector<int>& bases) {
  Bytes index;
  PutU16(&index, 0, 0);   // not read by the game
  PutU16(&index, 2, static_cast<uint16_t>(bases.size()));
  for (size_t i = 0; i < bases.size(); i++) PutU16(&index, 4 + 2 * i, static_cast<uint16_t>(bases[i]));
  return index;
}

Bytes TileLayer(const MapLayout& layout) {
  Bytes out;
  PutU16(&out, 0, static_cast<uint16_t>(layout.columns));
  PutU16(&out, 2, static_cast<uint16_t>(layout.rows));
  out.insert(out.end(), layout.tiles.begin(), layout.tiles.end());
  return out;
}

Bytes Script(const MapLayout& layout) {
  // The casts to one byte lose nothing after LoadMapSource: it limits the record count to 255 and
  // keeps rectangles inside the 60 x 45 grid. A floor record takes 7 bytes, six fixed ones and its
  // depth.
  Bytes out = {static_cast<uint8_t>(layout.script.size())};
  for (const ScriptRecord& r : layout.script) {
    out.push_back(static_cast<uint8_t>(r.kind));
    out.push_back(static_cast<uint8_t>(r.col));
    out.push_back(static_cast<uint8_t>(r.row));
    out.push_back(static_cast<uint8_t>(r.w));
    out.push_back(static_cast<uint8_t>(r.h));
    out.push_back(static_cast<uint8_t>(r.args.size()));
    out.insert(out.end(), r.args.begin(), r.args.end());
  }
  return out;
}

}  // namespace

bool WriteMapContainer(const MapSource& src, std::vector<uint8_t>* out) {
  std::vector<Bytes> entries = {MapIndex(src.bases)};
  // Pushing in src.layouts order keeps entries in step with the base numbers: base 3 lands at
  // entries 7 and 8.
  for (const MapLayout& layout : src.layouts) {
    entries.push_back(TileLayer(layout));
    entries.push_back(Script(layout));
  }
  return WriteMix(entries, out);
}
