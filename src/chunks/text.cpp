#include "chunks/text.h"

#include <cstring>

Text Text::View(std::string_view bytes) {
  Text text;
  text.view_ = bytes;
  text.present_ = true;
  return text;
}

Text Text::Owned(std::string bytes) {
  Text text;
  text.owned_ = std::make_shared<std::string>(std::move(bytes));
  text.view_ = *text.owned_;
  text.present_ = true;
  return text;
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
  if (!owned_ || owned_.use_count() > 1) {
    auto joined = std::make_shared<std::string>();
    joined->reserve(view_.size() + piece.size());
    joined->append(view_);
    owned_ = std::move(joined);
  }
  owned_->append(piece);
  view_ = *owned_;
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
