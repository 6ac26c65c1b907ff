#include "chunks/container_chunk.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "chunks/text_chunks.h"

namespace {

bool SameBytes(const Chunk& child, const Chunk& query) {
  return static_cast<const LineChunk&>(child).Equals(query);
}

Chunk* ScanFor(const ContainerChunk& container, const Chunk& query) {
  for (Chunk* child = container.first; child; child = child->next) {
    if (child->Kind() == query.Kind() && SameBytes(*child, query)) return child;
  }
  return nullptr;
}

std::unique_ptr<LineChunk> Line(const std::string& text) {
  auto line = std::make_unique<LineChunk>();
  line->text = Text::Owned(text);
  return line;
}

}  // namespace

TEST(ContainerChunk, IndexedLookupFindsTheSameFirstMatchAsAScan) {
  ContainerChunk container;
  std::vector<std::string> texts;
  for (int i = 0; i < 200; ++i) texts.push_back("line " + std::to_string(i % 50) + "\r\n");
  for (const std::string& text : texts) container.Append(Line(text));

  auto expectAgreement = [&] {
    for (int i = 0; i < 60; ++i) {
      LineChunk query;
      query.text = Text::Owned("line " + std::to_string(i) + "\r\n");
      ASSERT_EQ(container.FindFirst(query, SameBytes), ScanFor(container, query)) << i;
    }
  };
  expectAgreement();

  // Inserts of new keys, of keys already present (ahead of their first
  // occurrence, too), and appends after the index exists.
  container.InsertAfter(*container.first, Line("line 55\r\n"));
  expectAgreement();
  container.InsertAfter(*container.first, Line("line 7\r\n"));
  expectAgreement();
  container.InsertAfter(*container.last, Line("line 56\r\n"));
  container.Append(Line("line 57\r\n"));
  expectAgreement();
  EXPECT_EQ(container.last->prev, ScanFor(container, *Line("line 56\r\n")));
  // Before the first child, and before a later one.
  container.InsertBefore(*container.first, Line("line 3\r\n"));
  expectAgreement();
  EXPECT_EQ(container.first, ScanFor(container, *Line("line 3\r\n")));
  EXPECT_EQ(container.first->prev, nullptr);
  EXPECT_EQ(container.first->next->prev, container.first);
  container.InsertBefore(*container.last, Line("line 58\r\n"));
  expectAgreement();
  EXPECT_EQ(container.last->prev, ScanFor(container, *Line("line 58\r\n")));
}

// Obfuscated assemblies give thousands of members one name: looking each of
// them up takes time in proportion to their number, not its square (200,000
// twins took a minute before), and finds the first twin in list order.
TEST(ContainerChunk, LookupsAmongManyTwinsStayLinearAndFindTheFirst) {
  ContainerChunk container;
  constexpr int kTwins = 200'000;
  for (int i = 0; i < kTwins; ++i) container.Append(Line("twin\r\n"));
  container.Append(Line("other\r\n"));
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kTwins; ++i) {
    ASSERT_EQ(container.FindFirst(*Line("twin\r\n"), SameBytes), container.first);
    ASSERT_EQ(container.FindFirst(*Line("other\r\n"), SameBytes), container.last);
  }
  EXPECT_EQ(container.FindFirst(*Line("missing\r\n"), SameBytes), nullptr);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(ContainerChunk, UnlinkKeepsTheListConsistent) {
  ContainerChunk container;
  container.Append(Line("a"));
  container.Append(Line("b"));
  container.Append(Line("c"));
  Chunk* middle = container.first->next;
  container.Unlink(*middle);
  EXPECT_EQ(container.first->next, container.last);
  EXPECT_EQ(container.last->prev, container.first);
  container.Unlink(*container.first);
  container.Unlink(*container.last);
  EXPECT_EQ(container.first, nullptr);
  EXPECT_EQ(container.last, nullptr);
}

// The match test and the lookup hash must agree; where they do not, a short
// list (scanned) answers as a long one (indexed): only a child with the
// query's hash is found, so that a disagreement shows in small fixtures too.
TEST(ContainerChunk, OnlyAChildWithTheQuerysLookupHashMatchesInListsOfAnyLength) {
  auto anyLine = [](const Chunk&, const Chunk&) { return true; };
  for (int size : {2, 15, 16, 40}) {
    ContainerChunk container;
    for (int i = 0; i < size; ++i) container.Append(Line("line " + std::to_string(i) + "\r\n"));
    EXPECT_EQ(container.FindFirst(*Line("line 1\r\n"), anyLine), container.first->next) << size;
    EXPECT_EQ(container.FindFirst(*Line("absent\r\n"), anyLine), nullptr) << size;
  }
}
