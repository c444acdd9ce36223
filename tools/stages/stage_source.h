// stage_source.h — a campaign's stages read from JSON and written as the
// game's 168-byte stage records.
#pragma once

#include <string>
#include <vector>

#include "assetlib.h"
#include "stage_record.h"

// A stage as its campaign source gives it: the record's own fields.
using StageSource = StageRecordFields;

// Reads a campaign source. A source may instead repeat another campaign
// ("repeat": file beside it) with its enemies promoted, waves added and
// gold raised. Returns false with *error naming the stage and field at fault.
bool ReadCampaign(const std::string& path, std::vector<StageSource>* stages, std::string* error);

// One 168-byte record. Fails when a list is too long or a kind is not in
// the enemy table.
bool WriteStageRecord(const StageSource& s, Bytes* out, std::string* error);
