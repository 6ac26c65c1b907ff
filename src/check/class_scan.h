#pragma once

#include <string_view>
#include <vector>

// The declarations of one class read straight from its listing bytes, line
// by line, without building its chunks: what a lookup needs of a class that
// the output writes as its very bytes. Only lines that begin exactly at the
// member column count, so a method body (indented deeper) is passed over.
struct ScannedClass {
  // Header line after ".class ", without its line end.
  std::string_view header;
  // The lines between the header and the "{" line.
  std::string_view extendsText;
  // Each method's signature: after ".method " up to its "{" line.
  std::vector<std::string_view> methodSignatures;
  // Each field line after ".field ", without its line end.
  std::vector<std::string_view> fieldLines;
  // Each nested class's bytes, its header line through its closing line.
  std::vector<std::string_view> nestedClasses;
};

// Reads the class whose header line begins `bytes` and stands at `column`.
ScannedClass ScanClass(std::string_view bytes, size_t column);
