#include "chunks/text.h"

#include <cstring>

#include "chunks/arena.h"

Text Text::View(std::string_view bytes) {
  Text text;
  text.data_ = bytes.data() ? bytes.data() : "";
  text.size_ = bytes.size();
  return text;
}

Text Text::Owned(std::string_view bytes) {
  char* storage;
  Text text = Filled(bytes.size(), &storage);
  if (!bytes.empty()) std::memcpy(storage, bytes.data(), bytes.size());
  return text;
}

Text Text::Filled(size_t size, char** bytes) {
  *bytes = arena::AllocateText(size, size);
  return View(std::string_view(*bytes, size));
}

void Text::Append(std::string_view piece) {
  if (!present()) {
    *this = View(piece);
    return;
  }
  if (piece.empty()) return;
  const char* end = data_ + size_;
  if (end == piece.data()) {
    size_ += piece.size();
    return;
  }
  if (size_ > 0 && arena::Extend(end, piece.size())) {
    // The arena's last bytes were this text's: they grow in place.
    std::memcpy(const_cast<char*>(end), piece.data(), piece.size());
    size_ += piece.size();
    return;
  }
  // Room for twice the size, so that a text that keeps growing is copied
  // only a logarithmic number of times.
  size_t size = size_ + piece.size();
  char* bytes = arena::AllocateText(size, 2 * size);
  std::memcpy(bytes, data_, size_);
  std::memcpy(bytes + size_, piece.data(), piece.size());
  data_ = bytes;
  size_ = size;
}

bool SameText(const Text& a, const Text& b) {
  if (a.present() != b.present()) return false;
  return a.view() == b.view();
}
