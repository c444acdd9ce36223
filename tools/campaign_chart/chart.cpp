// chart.cpp — drawing the campaign chart with Cairo.
#include "chart.h"

#include <algorithm>
#include <cstdio>

#include "cairo_owned.h"
#include "colour.h"

namespace {

// Turns the battle rows into a PNG of stacked panels that share one horizontal scale.
// DrawCampaignChart lays out the panels, takes each one's maximum from the rows, draws the frames
// and then the data over them. ColumnX and ValueY are the only mapping from battle index and value
// to pixels, so bars, lines, grid and stage numbers stay aligned. The drawing helpers share one
// Cairo context and leave their colour and line width set in it, so each sets what it needs before
// it paints.
constexpr double kMarginLeft = 90.0;
constexpr double kMarginRight = 30.0;
constexpr double kPanelGap = 50.0;
constexpr double kTitleHeight = 40.0;
constexpr int kPanels = 3;
constexpr double kLabelRow = 30.0;   // the stage numbers under the last panel

constexpr Rgb kBackground = RgbFromHex(0x1e1b18);
constexpr Rgb kGrid = RgbFromHex(0x3c3630);
constexpr Rgb kText = RgbFromHex(0xe8dcc0);
constexpr Rgb kCleared = RgbFromHex(0x5fae4e);
constexpr Rgb kLost = RgbFromHex(0xc8443a);
constexpr Rgb kScoreLine = RgbFromHex(0xe0b040);
constexpr Rgb kGoldLine = RgbFromHex(0xf0d060);

// Vertical place in pixels; maxValue is the value that reaches the top edge, while 0 sits on the
// bottom edge.
struct Panel {
  const char* title;
  double top, height;
  double maxValue;
};

void SetColour(cairo_t* cr, const Rgb& c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

double PlotWidth() { return kChartWidth - kMarginLeft - kMarginRight; }

// Centre of column i out of n, which must not be 0. The plot is 1080 wide, so with 10 battles a
// column takes 108 and the first centre is 90 + 54 = 144.
double ColumnX(size_t i, size_t n) { return kMarginLeft + (static_cast<double>(i) + 0.5) * PlotWidth() / static_cast<double>(n); }

// Cairo's y grows downwards, so larger values get a smaller y. A maximum of 0 puts everything on
// the bottom edge instead of dividing by zero.
double ValueY(const Panel& p, double v) { return p.top + p.height - (p.maxValue > 0 ? v / p.maxValue : 0.0) * p.height; }

// y is the text's baseline, not its top. The text colour stays set in the context afterwards.
void DrawText(cairo_t* cr, double x, double y, const std::string& text, double size) {
  cairo_select_font_face(cr, "Linux Biolinum O", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  SetColour(cr, kText);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, text.c_str());
}

// The panel's frame, title and four grid lines labelled with their values.
void DrawPanelFrame(cairo_t* cr, const Panel& p) {
  DrawText(cr, kMarginLeft, p.top - 10, p.title, 16);
  cairo_set_line_width(cr, 1.0);
  for (int k = 0; k <= 4; ++k) {
    const double v = p.maxValue * k / 4.0;
    const double y = ValueY(p, v);
    // Set again for each line, because the label drawn in the previous round left the text colour
    // behind.
    SetColour(cr, kGrid);
    cairo_move_to(cr, kMarginLeft, y);
    cairo_line_to(cr, kMarginLeft + PlotWidth(), y);
    cairo_stroke(cr);
    char label[32];
    std::snprintf(label, sizeof label, "%.0f", v);
    DrawText(cr, 8, y + 4, label, 12);
  }
}

void DrawSecondsBars(cairo_t* cr, const Panel& p, const std::vector<BattleRow>& rows) {
  // Bars fill 70% of their column, leaving gaps between them, but never get thinner than one pixel
  // when there are many battles.
  const double width = std::max(1.0, PlotWidth() / static_cast<double>(rows.size()) * 0.7);
  for (size_t i = 0; i < rows.size(); ++i) {
    const double x = ColumnX(i, rows.size()) - width / 2;
    const double y = ValueY(p, rows[i].seconds);
    SetColour(cr, rows[i].cleared ? kCleared : kLost);
    cairo_rectangle(cr, x, y, width, p.top + p.height - y);
    cairo_fill(cr);
  }
}

// value picks the plotted field out of a row, so score and gold share this code. The points form
// one path, stroked once at the end.
template <typename Value>
void DrawLine(cairo_t* cr, const Panel& p, const std::vector<BattleRow>& rows, const Rgb& colour, Value value) {
  SetColour(cr, colour);
  cairo_set_line_width(cr, 2.5);
  for (size_t i = 0; i < rows.size(); ++i) {
    const double x = ColumnX(i, rows.size());
    const double y = ValueY(p, value(rows[i]));
    if (i == 0) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
  }
  cairo_stroke(cr);
}

// The stage number under every column, thinned out when they crowd.
void DrawStageLabels(cairo_t* cr, const std::vector<BattleRow>& rows, double y) {
  // Keeps the labels to 40 at most: 39 battles label every column, 40 give a step of 2 and 20
  // labels, 100 give a step of 3.
  const size_t every = std::max<size_t>(1, rows.size() / 40 + 1);
  for (size_t i = 0; i < rows.size(); i += every) {
    DrawText(cr, ColumnX(i, rows.size()) - 6, y, std::to_string(rows[i].stage), 11);
  }
}

// Starts from 1, so an empty report or a column of zeros still gives the panel a usable scale.
template <typename Value>
double MaxOf(const std::vector<BattleRow>& rows, Value value) {
  double m = 1.0;
  for (const BattleRow& r : rows) m = std::max(m, static_cast<double>(value(r)));
  return m;
}

}  // namespace

bool DrawCampaignChart(const std::vector<BattleRow>& rows, const std::string& pngPath, std::string* error) {
  CairoSurface surface = NewImageSurface(kChartWidth, kChartHeight);
  CairoContext context = NewContext(surface.get());
  cairo_t* cr = context.get();
  SetColour(cr, kBackground);
  cairo_paint(cr);
  DrawText(cr, kMarginLeft, 28, "Campaign: " + std::to_string(rows.size()) + " battles", 20);

  // What the title, gaps and label row leave is split evenly: (900 - 40 - 150 - 30) / 3 is about
  // 226.7 per panel, so the last one ends at 870.
  const double height = (kChartHeight - kTitleHeight - kPanelGap * kPanels - kLabelRow) / kPanels;
  auto seconds = [](const BattleRow& r) { return r.seconds; };
  auto score = [](const BattleRow& r) { return r.score; };
  auto gold = [](const BattleRow& r) { return r.gold; };
  const Panel panels[kPanels] = {
      {"Battle seconds (green cleared, red lost)", kTitleHeight + kPanelGap, height, MaxOf(rows, seconds)},
      {"Score", kTitleHeight + 2 * kPanelGap + height, height, MaxOf(rows, score)},
      {"Gold after the battle", kTitleHeight + 3 * kPanelGap + 2 * height, height, MaxOf(rows, gold)},
  };
  for (const Panel& p : panels) DrawPanelFrame(cr, p);
  // The column maths divides by the number of rows; an empty report still yields the title and
  // frames.
  if (!rows.empty()) {
    DrawSecondsBars(cr, panels[0], rows);
    DrawLine(cr, panels[1], rows, kScoreLine, score);
    DrawLine(cr, panels[2], rows, kGoldLine, gold);
    DrawStageLabels(cr, rows, panels[2].top + panels[2].height + 16);
  }

  if (cairo_surface_write_to_png(surface.get(), pngPath.c_str()) != CAIRO_STATUS_SUCCESS) {
    *error = pngPath + ": cannot be written";
    return false;
  }
  return true;
}
