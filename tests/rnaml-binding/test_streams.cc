// The binding's input streams: reading plain and gzip-compressed files by name, FILE and
// descriptor, the gzip stream taking a file stream's place without leaving its file behind,
// and the answers of a stream without record.
#include <memory>

#include "../xml/StreamTestUtil.h"
#include "GZIPInputStream.h"

using namespace tagweave_test;

namespace {

// The first bytes one by one, the rest in chunks.
std::string readWhole(rnaml::InputStream& stream) {
  std::string text;
  for (int i = 0; i < 3; ++i) {
    int c = stream.read();
    if (c < 0) return text;
    text += static_cast<char>(c);
  }
  char buffer[7];
  for (int n; (n = stream.read(buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  return text;
}

TEST(BindingStreams, WithoutRecord) {
  std::unique_ptr<rnaml::InputStream> streams[] = {
      std::make_unique<rnaml::FileInputStream>("/nonexistent/document.xml"),
      // A directory: reading it would fail.
      std::make_unique<rnaml::FileInputStream>(testing::TempDir().c_str()),
      std::make_unique<rnaml::GZIPInputStream>(static_cast<rnaml::FileInputStream*>(nullptr)),
  };
  for (auto& stream : streams) {
    EXPECT_EQ(stream->getCStructure(), nullptr);
    EXPECT_TRUE(stream->getError());
    EXPECT_STREQ(stream->getErrorString(), "Invalid argument");
    EXPECT_TRUE(stream->getEOS());
    char buffer[4];
    EXPECT_EQ(stream->read(), -1);
    EXPECT_EQ(stream->read(buffer, sizeof buffer), -1);
    EXPECT_TRUE(stream->close());
  }
  EXPECT_EQ(static_cast<rnaml::FileInputStream&>(*streams[0]).getFD(), -1);
}

// Plain and compressed files read alike through the gzip stream that takes the file stream's
// place; once it is closed, neither a descriptor nor the file stream's FILE is left behind.
TEST(BindingStreams, GzipInPlaceOfAFileStream) {
  for (bool gzip : {false, true}) {
    TempFile file(kBytes, gzip);
    auto readOnce = [&] {
      auto* fileStream = new rnaml::FileInputStream(file.path.c_str());
      ASSERT_FALSE(fileStream->getError());
      EXPECT_GE(fileStream->getFD(), 0);
      rnaml::GZIPInputStream stream(fileStream);
      ASSERT_NE(stream.getCStructure(), nullptr);
      EXPECT_FALSE(stream.getError());
      EXPECT_EQ(readWhole(stream), kBytes) << gzip;
      EXPECT_TRUE(stream.getEOS());
      EXPECT_FALSE(stream.close());
      EXPECT_FALSE(stream.close());
    };
    readOnce();  // zlib's and the C library's one-time allocations
    const int descriptors = openDescriptors();
    const std::size_t heap = heapInUse();
    constexpr int kRuns = 50;
    for (int i = 0; i < kRuns; ++i) readOnce();
    EXPECT_EQ(openDescriptors(), descriptors) << gzip;
    EXPECT_LT(heapInUse(), heap + kRuns * 64) << gzip;  // a FILE left behind costs hundreds
  }
}

TEST(BindingStreams, OverFilesAndDescriptors) {
  TempFile plain(kBytes);
  TempFile compressed(kBytes, true);
  const int descriptors = openDescriptors();

  // Over a caller's FILE: deleting the stream leaves the FILE open.
  FILE* file = std::fopen(plain.path.c_str(), "rb");
  auto overFile = std::make_unique<rnaml::FileInputStream>(file);
  EXPECT_EQ(readWhole(*overFile), kBytes);
  overFile.reset();
  EXPECT_EQ(std::fseek(file, 0, SEEK_SET), 0);
  EXPECT_EQ(std::fgetc(file), kBytes[0]);
  std::fclose(file);

  rnaml::FileInputStream overDescriptor(plain.descriptor());
  EXPECT_EQ(readWhole(overDescriptor), kBytes);
  EXPECT_FALSE(overDescriptor.close());
  rnaml::GZIPInputStream gzipOverDescriptor(compressed.descriptor());
  EXPECT_EQ(readWhole(gzipOverDescriptor), kBytes);
  EXPECT_FALSE(gzipOverDescriptor.close());
  EXPECT_EQ(openDescriptors(), descriptors);

  // Re-pointed, a stream lets go of its record without closing or freeing it.
  rnaml::FileInputStream byName(plain.path.c_str());
  tagweaveInputStream* record = byName.getCStructure();
  byName.setCStructure(nullptr);
  EXPECT_EQ(tagweavereadFileInputStreamChar(record), static_cast<unsigned char>(kBytes[0]));
  EXPECT_EQ(tagweavecloseFileInputStream(record), 0);
  tagweavedeleteFileInputStream(record);
}

}  // namespace
