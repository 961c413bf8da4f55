/*
 * Sets up the store's picture bitmaps and palette entries, and clears the picture. SetUpPlotArea
 * must run first, since it writes the fixed colours that later bitmaps share.
 */
#include "time_view/plot_area.h"

#include <cstring>

namespace tdplot {
namespace {

struct PaletteColour {
  int index;
  std::uint8_t bytes[4];  // red, green, blue, reserved
};

// Only these four entries are written at setup.
constexpr PaletteColour kPlotColours[] = {
    {kBackgroundIndex, {0, 0, 0, 0}},
    {kFineGridIndex, {0, 128, 0, 0}},
    {kFrameIndex, {0, 255, 0, 0}},
    {kCurveIndex, {255, 255, 0, 0}},
};

}  // namespace

void SetUpPlotArea(XImage3Store& store) {
  store.PaletteFileName = "allcolr.pal";
  store.Bitmaps[0].SetSize(kPictureWidth, kPictureHeight);
  // Entries are 4 bytes each: kCurveIndex 14 starts at byte 56.
  for (const PaletteColour& c : kPlotColours) std::memcpy(store.Palette + 4 * c.index, c.bytes, 4);
  // Assigned after the entries are written, so the bitmap takes them.
  store.AssignPalette(0);
  store.ResizeBmp(0, kPictureWidth, kPictureHeight);
}

void SetUpSecondPicture(XImage3Store& store, int index) {
  store.Bitmaps[static_cast<std::size_t>(index)].SetSize(kPictureWidth, kPictureHeight);
  store.AssignPalette(index);
  store.ResizeBmp(index, kPictureWidth, kPictureHeight);
}

void SetCurvePalette(XImage3Store& store, std::span<const RgbColour> colours) {
  for (int k = 0; k < kCurveColourCount; ++k) {
    const auto n = static_cast<std::size_t>(k);
    // Missing colours become zeros: with 3 colours, entries 19..23 are zeroed.
    const RgbColour c = n < colours.size() ? colours[n] : RgbColour{};
    std::uint8_t* entry = store.Palette + 4 * CurveColourIndex(k);
    entry[0] = c.red;
    entry[1] = c.green;
    entry[2] = c.blue;
  }
  for (int i = 0; i < store.BitmapCount; ++i) {
    // Bitmaps without a width are skipped.
    if (store.Bitmaps[static_cast<std::size_t>(i)].Width() > 0) store.AssignPalette(i);
  }
}

void ClearCommand(RowTable rows) {
  FillImage(rows, kPictureHeight, kPictureWidth);
  // Fine grid first, so the frame's lines overwrite it where they cross.
  DrawGrid(rows, kPictureHeight, kPictureWidth, 11, 9, kFineGridIndex);
  DrawGrid(rows, kPictureHeight, kPictureWidth, 2, 3, kFrameIndex);
}

}  // namespace tdplot
