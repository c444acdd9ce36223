// translation_file.cpp — test helper: a translation file parsed by the game's
// M_ParseLocalString, with its entries copied out.
#include "translation_file.h"

#include <fstream>
#include <iterator>

#include "resources/resources.h"

bool LoadTranslationFile(const char* name, TranslationFile* out) {
  const std::string path = std::string(ZURUZA_TEST_DATA_DIR) + "/" + name;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;

  out->name = name;
  out->raw.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // Each parse refills the table that GetLocalStringEntry reads, so the entries are copied below
  // before another file is loaded.
  out->entryCount = M_ParseLocalString(reinterpret_cast<const uint8_t*>(out->raw.data()),
                                       static_cast<long>(out->raw.size()));

  out->entries.clear();
  out->pairs.clear();
  for (int i = 0; i < out->entryCount; ++i) out->entries.emplace_back(GetLocalStringEntry(i));
  // An unpaired last entry is left out: five entries give two pairs, and the fifth stays only in
  // entries.
  for (int i = 0; i + 1 < out->entryCount; i += 2) out->pairs.push_back({out->entries[i], out->entries[i + 1]});
  return true;
}

const std::string* FindTranslation(const TranslationFile& file, const std::string& key) {
  for (const TranslationPair& pair : file.pairs) {
    // The pointer refers into file.pairs, so it lasts only while that file is neither reloaded nor
    // destroyed.
    if (pair.key == key) return &pair.text;
  }
  return nullptr;
}
