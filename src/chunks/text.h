#pragma once

#include <cstddef>
#include <string_view>

// A byte string held by a chunk. It is either absent (the listing did not
// provide it, which is not the same as empty) or present. A present text is
// usually a view into the buffer of the listing it was read from; texts that
// are built from pieces which do not lie side by side in memory get their
// bytes from the arena, which keeps them until the process ends.
//
// Texts never change once a chunk is built, so copies share their bytes. A
// text copied into another listing may still view the source listing's
// buffer: every listing buffer must outlive the documents that use it.
// NUL is an ordinary byte here.
class Text {
 public:
  Text() = default;
  static Text View(std::string_view bytes);
  static Text Owned(std::string_view bytes);
  // A present text of `size` bytes that the caller fills through `bytes`.
  static Text Filled(size_t size, char** bytes);
  // The same text with bytes of its own, so that it no longer views a
  // listing; absent stays absent.
  Text Copied() const { return present() ? Owned(view()) : Text(); }

  bool present() const { return data_ != nullptr; }
  std::string_view view() const { return {data_, size_}; }
  size_t size() const { return size_; }

  // Appends a piece, making an absent text present. A piece that directly
  // follows the current bytes in memory just widens the view.
  void Append(std::string_view piece);

 private:
  // Null when absent: a present text always points somewhere, if only at
  // an empty string. Trees hold millions of texts; a flag would cost each
  // of them eight bytes more.
  const char* data_ = nullptr;
  size_t size_ = 0;
};

// Both absent, or both present with the same bytes.
bool SameText(const Text& a, const Text& b);
