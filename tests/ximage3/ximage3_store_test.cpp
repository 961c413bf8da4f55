/*
 * Tests for XImage3Store and IndexedBitmap, the bitmaps behind the raster code. Construction gives
 * the requested number of bitmaps, each with an all-zero colour table, an eight-entry table of
 * null row pointers and a 1028-byte palette record. ResizeBmp rounds one bitmap's size, resizes it
 * and rebuilds its row table so that table row 0 is the bottom scan line. AssignPalette copies the
 * shared 1024-byte Palette into one bitmap's colours and record. Refused sizes throw
 * std::length_error and leave the bitmap and its table as they were.
 */
#include "ximage3/ximage3_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <stdexcept>

namespace tdplot {
namespace {

TEST(XImage3StoreConstruction, EveryBitmapStartsEmptyBlackAndUnsized) {
  struct Case {
    int given;  // -1: the default constructor
    int expected;
  };
  // The default constructor gives three bitmaps; a count of zero gives empty vectors, so the
  // per-bitmap loop runs zero times for that case.
  for (const Case c : {Case{-1, 3}, Case{1, 1}, Case{5, 5}, Case{0, 0}}) {
    SCOPED_TRACE(c.given);
    const XImage3Store store = c.given < 0 ? XImage3Store() : XImage3Store(c.given);
    EXPECT_EQ(store.BitmapCount, c.expected);
    EXPECT_TRUE(store.PaletteFileName.empty());
    for (std::uint8_t b : store.Palette) ASSERT_EQ(b, 0);
    ASSERT_EQ(store.Bitmaps.size(), static_cast<std::size_t>(c.expected));
    ASSERT_EQ(store.LogPalettes.size(), static_cast<std::size_t>(c.expected));
    ASSERT_EQ(store.RowTables.size(), static_cast<std::size_t>(c.expected));
    for (std::size_t i = 0; i < store.Bitmaps.size(); ++i) {
      EXPECT_EQ(store.Bitmaps[i].Width(), 0);
      EXPECT_EQ(store.Bitmaps[i].Height(), 0);
      for (const RgbColour& colour : store.Bitmaps[i].colours) ASSERT_EQ(colour, RgbColour{});
      // A bitmap that has never been resized has eight null row pointers, not an empty table.
      EXPECT_EQ(store.RowTables[i], std::vector<std::uint8_t*>(8, nullptr));
      const std::uint8_t* record = store.LogPalettes[i].bytes;
      // Little-endian 0x0300, then little-endian 256.
      EXPECT_EQ(record[0], 0x00);
      EXPECT_EQ(record[1], 0x03);
      EXPECT_EQ(record[2], 0x00);
      EXPECT_EQ(record[3], 0x01);
      // Bytes 4 to 1027 are 256 four-byte entries, all zero until AssignPalette fills them.
      for (int k = 4; k < 1028; ++k) ASSERT_EQ(record[k], 0) << "record byte " << k;
    }
  }
}

TEST(XImage3StoreConstruction, NegativeCountIsRefused) {
  EXPECT_THROW(XImage3Store(-1), std::length_error);
}

TEST(XImage3StoreResize, RoundsWidthToEightAndHeightToEven) {
  struct Case {
    int width, height, expected_width, expected_height;
  };
  // Width goes up to the next multiple of eight and height up to even: 401 x 255 becomes 408 x
  // 256, and 1 x 1 becomes 8 x 2. The stride then equals the width, since a multiple of eight is
  // already a multiple of four.
  const Case cases[] = {
      {401, 255, 408, 256}, {400, 256, 400, 256}, {1, 1, 8, 2},
      {8, 3, 8, 4},         {9, 2, 16, 2},        {0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    XImage3Store store;
    store.ResizeBmp(0, c.width, c.height);
    const IndexedBitmap& bitmap = store.Bitmaps[0];
    EXPECT_EQ(bitmap.Width(), c.expected_width);
    EXPECT_EQ(bitmap.Height(), c.expected_height);
    EXPECT_EQ(bitmap.Stride(), c.expected_width);
    EXPECT_EQ(store.RowTables[0].size(), static_cast<std::size_t>(c.expected_height));
  }
}

TEST(XImage3StoreResize, RowZeroIsTheBottomScanLineAndRowsClimbByTheStride) {
  XImage3Store store;
  store.ResizeBmp(0, 400, 256);
  IndexedBitmap& bitmap = store.Bitmaps[0];
  const std::vector<std::uint8_t*>& rows = store.RowTables[0];
  ASSERT_EQ(rows.size(), 256u);
  // Table row r is scan line height - 1 - r, so the table counts rows from the bottom of the
  // picture.
  EXPECT_EQ(rows[0], bitmap.ScanLine(255));
  EXPECT_EQ(rows[255], bitmap.ScanLine(0));
  // Consecutive table entries are exactly one stride apart, 400 bytes here, because scan lines are
  // stored bottom-up.
  for (std::size_t r = 0; r + 1 < rows.size(); ++r) ASSERT_EQ(rows[r + 1] - rows[r], 400) << "row " << r;

  // A pixel written through the table lands where the bitmap shows it.
  rows[3][7] = 42;
  EXPECT_EQ(bitmap.ScanLine(256 - 1 - 3)[7], 42);
}

TEST(XImage3StoreResize, TouchesOnlyTheBitmapItIsGiven) {
  XImage3Store store;
  store.ResizeBmp(1, 16, 4);
  EXPECT_EQ(store.Bitmaps[0].Width(), 0);
  // Bitmaps 0 and 2 keep their unsized state: width 0 and the eight null pointers.
  EXPECT_EQ(store.RowTables[0], std::vector<std::uint8_t*>(8, nullptr));
  EXPECT_EQ(store.Bitmaps[2].Width(), 0);
  EXPECT_EQ(store.RowTables[1].size(), 4u);
  EXPECT_EQ(store.RowTables[1][0], store.Bitmaps[1].ScanLine(3));
}

TEST(XImage3StoreResize, ResizingAgainRebuildsTheTableForTheNewSize) {
  XImage3Store store;
  store.ResizeBmp(0, 400, 256);
  store.ResizeBmp(0, 24, 6);
  const std::vector<std::uint8_t*>& rows = store.RowTables[0];
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0], store.Bitmaps[0].ScanLine(5));
  EXPECT_EQ(rows[5], store.Bitmaps[0].ScanLine(0));
  // The step between rows follows the new stride, 24, not the old 400.
  EXPECT_EQ(rows[1] - rows[0], 24);
}

// Sizes that are negative, or whose rounding, pixel block or row table
// would leave int arithmetic, are refused before anything is allocated or
// changed.
TEST(XImage3StoreResize, RefusedSizesThrowAndLeaveTheBitmapAlone) {
  struct Case {
    int width, height;
  };
  const Case cases[] = {
      {-1, 8},           {8, -1},          {INT_MIN, INT_MIN},
      {INT_MAX, 2},      {INT_MAX - 6, 2},  // width + 7 overflows int
      {8, INT_MAX},      {0, INT_MAX - 1},  // height + 1 overflows; row table alone too large
      {65536, 65536},    // 4 GiB of pixels
      {1 << 30, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    XImage3Store store;
    // Each case starts from a valid 16 x 4 bitmap, so a refused resize can be checked against a
    // known state, down to the table's pointer values.
    store.ResizeBmp(0, 16, 4);
    const std::vector<std::uint8_t*> rows_before = store.RowTables[0];
    EXPECT_THROW(store.ResizeBmp(0, c.width, c.height), std::length_error);
    EXPECT_EQ(store.Bitmaps[0].Width(), 16);
    EXPECT_EQ(store.Bitmaps[0].Height(), 4);
    EXPECT_EQ(store.RowTables[0], rows_before);
    EXPECT_EQ(store.RowTables[0][0], store.Bitmaps[0].ScanLine(3));
  }
}

// Bottom-up: scan line 0 (the top) lies highest in memory.
TEST(IndexedBitmapSize, StrideIsTheWidthRoundedUpToFour) {
  struct Case {
    int width, stride;
  };
  // The stride is the width rounded up to four: 5 becomes 8 and 401 becomes 404.
  for (const Case c : {Case{0, 0}, Case{1, 4}, Case{4, 4}, Case{5, 8}, Case{401, 404}}) {
    IndexedBitmap bitmap;
    bitmap.SetSize(c.width, 3);
    EXPECT_EQ(bitmap.Stride(), c.stride) << "width " << c.width;
    EXPECT_EQ(bitmap.ScanLine(0) - bitmap.ScanLine(2), 2 * c.stride) << "width " << c.width;
  }
}

TEST(IndexedBitmapSize, RefusedSizesThrow) {
  IndexedBitmap bitmap;
  EXPECT_THROW(bitmap.SetSize(-4, 4), std::length_error);
  EXPECT_THROW(bitmap.SetSize(4, -4), std::length_error);
  EXPECT_THROW(bitmap.SetSize(INT_MAX, 1), std::length_error);  // stride INT_MAX + 1
  // 65536 times 32768 is 2^31 bytes, one more than int can hold.
  EXPECT_THROW(bitmap.SetSize(1 << 16, 1 << 15), std::length_error);  // exactly 2 GiB
  // The refused calls leave the bitmap at width 0.
  EXPECT_EQ(bitmap.Width(), 0);
}

// A distinct value in every Palette byte shows which byte went where.
class XImage3StoreAssign : public testing::Test {
 protected:
  void SetUp() override {
    // Because 7 is odd, i * 7 + 3 modulo 256 differs for any 256 consecutive indices, so no two
    // bytes of one entry, or of nearby entries, share a value.
    for (int i = 0; i < 1024; ++i) store.Palette[i] = static_cast<std::uint8_t>(i * 7 + 3);
  }
  XImage3Store store;
};

TEST_F(XImage3StoreAssign, CopiesRedGreenBlueAndClearsTheFlags) {
  store.AssignPalette(0);
  const std::uint8_t* record = store.LogPalettes[0].bytes;
  for (std::size_t k = 0; k < 256; ++k) {
    SCOPED_TRACE(k);
    const std::uint8_t* entry = store.Palette + 4 * k;
    // Each colour takes bytes 0, 1 and 2 of its Palette entry, in that order, and drops byte 3.
    EXPECT_EQ(store.Bitmaps[0].colours[k], (RgbColour{entry[0], entry[1], entry[2]}));
    EXPECT_EQ(record[4 + 4 * k + 0], entry[0]);
    EXPECT_EQ(record[4 + 4 * k + 1], entry[1]);
    EXPECT_EQ(record[4 + 4 * k + 2], entry[2]);
    // The fourth byte of every record entry is written as zero, whatever Palette holds there.
    EXPECT_EQ(record[4 + 4 * k + 3], 0);
  }
  EXPECT_EQ(record[0], 0x00);
  EXPECT_EQ(record[1], 0x03);
  EXPECT_EQ(record[2], 0x00);
  EXPECT_EQ(record[3], 0x01);
}

TEST_F(XImage3StoreAssign, YellowEntryFourteenIgnoresTheReservedByte) {
  const std::uint8_t yellow[4] = {255, 255, 0, 99};
  // Entry 14 starts at byte 56, that is 4 * 14. Its reserved byte 99 must reach neither the colour
  // nor the record.
  std::copy(yellow, yellow + 4, store.Palette + 56);
  store.AssignPalette(0);
  EXPECT_EQ(store.Bitmaps[0].colours[14], (RgbColour{255, 255, 0}));
  const std::uint8_t* entry = store.LogPalettes[0].bytes + 4 + 56;
  EXPECT_EQ(entry[0], 255);
  EXPECT_EQ(entry[1], 255);
  EXPECT_EQ(entry[2], 0);
  EXPECT_EQ(entry[3], 0);
}

TEST_F(XImage3StoreAssign, TouchesOnlyItsBitmapAndKeepsThePixels) {
  store.ResizeBmp(1, 16, 4);
  store.RowTables[1][2][5] = 9;
  const std::vector<std::uint8_t*> rows_before = store.RowTables[1];
  store.AssignPalette(1);
  EXPECT_EQ(store.Bitmaps[1].ScanLine(3), rows_before[0]);
  EXPECT_EQ(store.Bitmaps[1].ScanLine(1)[5], 9);
  for (const RgbColour& colour : store.Bitmaps[0].colours) ASSERT_EQ(colour, RgbColour{});
  for (const RgbColour& colour : store.Bitmaps[2].colours) ASSERT_EQ(colour, RgbColour{});
}

}  // namespace
}  // namespace tdplot
