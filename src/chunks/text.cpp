#include "chunks/text.h"

#include <cstring>

Text Text::View(std::string_view bytes) {
  Text text;
  text.view_ = bytes;
  text.present_ = true;
  return text;
}

Text Text::Owned(std::string_view bytes) {
  char* storage;
  Text text = Filled(bytes.size(), &storage);
  if (!bytes.empty()) std::memcpy(storage, bytes.data(), bytes.size());
  return text;
}

Text Text::Filled(size_t size, char** bytes) {
  Text text;
  text.present_ = true;
  text.Own(size);
  text.view_ = std::string_view(text.owned_.get(), size);
  *bytes = text.owned_.get();
  return text;
}

// Moves the bytes into storage of its own with room for `capacity` bytes.
void Text::Own(size_t capacity) {
  std::shared_ptr<char[]> storage = std::make_shared_for_overwrite<char[]>(capacity > 0 ? capacity : 1);
  if (!view_.empty()) std::memcpy(storage.get(), view_.data(), view_.size());
  view_ = std::string_view(storage.get(), view_.size());
  owned_ = std::move(storage);
  capacity_ = capacity;
}

void Text::Append(std::string_view piece) {
  if (!present_) {
    *this = View(piece);
    return;
  }
  if (piece.empty()) return;
  if (!owned_ && view_.data() + view_.size() == piece.data()) {
    view_ = std::string_view(view_.data(), view_.size() + piece.size());
    return;
  }
  size_t size = view_.size() + piece.size();
  // Owned bytes may be shared with copies of this text: never write into them then.
  if (!owned_ || owned_.use_count() > 1 || size > capacity_) Own(size < 2 * capacity_ ? 2 * capacity_ : size);
  std::memcpy(owned_.get() + view_.size(), piece.data(), piece.size());
  view_ = std::string_view(owned_.get(), size);
}

bool SameText(const Text& a, const Text& b) {
  if (a.present() != b.present()) return false;
  return a.view() == b.view();
}

static unsigned char FoldAscii(unsigned char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // Texts compared here are usually identical; the byte compare is the fast path.
  if (a.size() == 0 || std::memcmp(a.data(), b.data(), a.size()) == 0) return true;
  for (size_t i = 0; i < a.size(); ++i) {
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  }
  return true;
}
