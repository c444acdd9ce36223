// main.cpp — zuruza-stages SOURCE.json OUT: writes the campaign's stage
// records back to back, the table that becomes resource 4 of its
// world1_N.mot.
#include <cstdio>
#include <string>
#include <vector>

#include "stage_source.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: zuruza-stages SOURCE.json OUT\n");
    return 2;
  }
  std::vector<StageSource> stages;
  std::string error;
  if (!ReadCampaign(argv[1], &stages, &error)) {
    std::fprintf(stderr, "zuruza-stages: %s\n", error.c_str());
    return 1;
  }

  std::vector<Bytes> records;
  for (size_t i = 0; i < stages.size(); ++i) {
    Bytes rec;
    if (!WriteStageRecord(stages[i], &rec, &error)) {
      std::fprintf(stderr, "zuruza-stages: %s: stage %zu: %s\n", argv[1], i, error.c_str());
      return 1;
    }
    records.push_back(rec);
  }
  Bytes table;
  if (!WriteRecordTable(records, kStageRecordBytes, &table) || !WriteFileBytes(argv[2], table)) {
    std::fprintf(stderr, "zuruza-stages: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
