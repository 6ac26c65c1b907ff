#include "chunks/text.h"

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Hands out bytes for texts in large blocks and keeps them until the process
// ends: texts are immutable and shared by copies, so nothing is returned
// early, and a one-shot run needs no more than that.
class TextStore {
 public:
  // `size` bytes, with room for the text to grow to `room` bytes in place.
  char* Allocate(size_t size, size_t room) {
    if (room > left_) {
      size_t block = room > kBlockSize ? room : kBlockSize;
      blocks_.emplace_back(new char[block]);
      next_ = blocks_.back().get();
      left_ = block;
    }
    char* bytes = next_;
    next_ += size;
    left_ -= size;
    return bytes;
  }

  // Grows the most recent allocation in place when it ends at `end` and
  // there is room for `more` bytes after it.
  bool Extend(const char* end, size_t more) {
    if (end != next_ || more > left_) return false;
    next_ += more;
    left_ -= more;
    return true;
  }

 private:
  static constexpr size_t kBlockSize = size_t{1} << 20;

  std::vector<std::unique_ptr<char[]>> blocks_;
  char* next_ = nullptr;
  size_t left_ = 0;
};

TextStore& Store() {
  static TextStore store;
  return store;
}

}  // namespace

Text Text::View(std::string_view bytes) {
  Text text;
  text.data_ = bytes.data();
  text.size_ = bytes.size();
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
  *bytes = Store().Allocate(size, size);
  return View(std::string_view(*bytes, size));
}

void Text::Append(std::string_view piece) {
  if (!present_) {
    *this = View(piece);
    return;
  }
  if (piece.empty()) return;
  const char* end = data_ + size_;
  if (end == piece.data()) {
    size_ += piece.size();
    return;
  }
  if (size_ > 0 && Store().Extend(end, piece.size())) {
    // The store's last bytes were this text's: they grow in place.
    std::memcpy(const_cast<char*>(end), piece.data(), piece.size());
    size_ += piece.size();
    return;
  }
  // Room for twice the size, so that a text that keeps growing is copied
  // only a logarithmic number of times.
  size_t size = size_ + piece.size();
  char* bytes = Store().Allocate(size, 2 * size);
  std::memcpy(bytes, data_, size_);
  std::memcpy(bytes + size_, piece.data(), piece.size());
  data_ = bytes;
  size_ = size;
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
