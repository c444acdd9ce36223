// campaign_csv.cpp — reading the campaign report.
#include "campaign_csv.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// A whole decimal number of at most nine digits, optionally negative.
bool ParseNumber(const std::string& text, int* out) {
  // An empty cell is refused here, so a missing number never reads as 0.
  if (text.empty() || text.size() > 10) return false;
  size_t i = text[0] == '-' ? 1 : 0;
  // A lone "-" has no digits; atoi would quietly turn it into 0.
  if (i == text.size()) return false;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  *out = std::atoi(text.c_str());
  return true;
}

std::vector<std::string> SplitCommas(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream in(line);
  std::string cell;
  while (std::getline(in, cell, ',')) cells.push_back(cell);
  // getline yields nothing after a final comma, so "3,lost," would split into two cells; the added
  // empty one makes three.
  if (!line.empty() && line.back() == ',') cells.push_back("");
  return cells;
}

bool ParseRow(const std::string& line, BattleRow* row) {
  const std::vector<std::string> cells = SplitCommas(line);
  // Checked first, because the fixed indexes below need all six cells.
  if (cells.size() != 6) return false;
  if (cells[1] != "cleared" && cells[1] != "lost") return false;
  row->cleared = cells[1] == "cleared";
  return ParseNumber(cells[0], &row->stage) && ParseNumber(cells[2], &row->seconds) &&
         ParseNumber(cells[3], &row->reward) && ParseNumber(cells[4], &row->score) &&
         ParseNumber(cells[5], &row->gold);
}

}  // namespace

// Rows are appended to what *rows already holds, and those read before a bad line stay there when
// it returns false.
bool ReadCampaignCsv(const std::string& path, std::vector<BattleRow>* rows, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    *error = path + ": cannot be read";
    return false;
  }
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // getline strips only the '\n'; a '\r' left by Windows line ends would fail the header match
    // and the last number.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (number == 1) {
      if (line != kCampaignCsvHeader) {
        *error = path + ":1: the header is not \"" + std::string(kCampaignCsvHeader) + "\"";
        return false;
      }
      continue;
    }
    // Blank lines are skipped but still counted, so messages name the true line.
    if (line.empty()) continue;
    BattleRow row;
    if (!ParseRow(line, &row)) {
      *error = path + ":" + std::to_string(number) + ": not a battle row: '" + line + "'";
      return false;
    }
    rows->push_back(row);
  }
  // No line was read at all; a header alone passes with no rows.
  if (number == 0) {
    *error = path + ": empty";
    return false;
  }
  return true;
}

// The cell order must match kCampaignCsvHeader and the indexes in ParseRow.
std::string FormatCampaignRow(const BattleRow& row) {
  return std::to_string(row.stage) + "," + (row.cleared ? "cleared" : "lost") + "," + std::to_string(row.seconds) +
         "," + std::to_string(row.reward) + "," + std::to_string(row.score) + "," + std::to_string(row.gold);
}
