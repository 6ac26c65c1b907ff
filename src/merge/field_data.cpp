/*
 * Decides whether two fields are one, first by plain equality, then by the bytes their labels
 * stand for. Each document's data is read once and kept under the document's address, so a
 * document must stay alive and unchanged while the object is in use.
 */
#include "merge/field_data.h"

namespace {

const Chunk& DocumentOf(const Chunk& chunk) {
  const Chunk* top = &chunk;
  while (top->parent) top = top->parent;
  return *top;
}

}  // namespace

bool FieldData::Same(const FieldChunk& x, const FieldChunk& y) const {
  if (x.Equals(y)) return true;
  std::string_view labelX = FieldLabel(x), labelY = FieldLabel(y);
  if (labelX.empty() || labelY.empty()) return false;
  // Alike but for the label: what follows it in the line, too.
  bool alike = x.name.view() == y.name.view() && x.declaration.view() == y.declaration.view() &&
               x.attributeText.view() == y.attributeText.view() &&
               x.initializer.view().substr(labelX.data() - x.initializer.view().data() + labelX.size()) ==
                   y.initializer.view().substr(labelY.data() - y.initializer.view().data() + labelY.size());
  // ContentsOf casts the topmost parent to a document without a check, so a field under any other
  // root has to be turned away here.
  if (!alike || DocumentOf(x).Kind() != ChunkKind::Document || DocumentOf(y).Kind() != ChunkKind::Document) {
    return false;
  }
  // The second call may add to the map; contentsX stays valid because unordered_map does not move
  // its elements.
  const DataContents& contentsX = ContentsOf(x);
  const DataContents& contentsY = ContentsOf(y);
  auto runX = contentsX.find(labelX);
  auto runY = contentsY.find(labelY);
  return runX != contentsX.end() && runY != contentsY.end() && runX->second == runY->second;
}

const DataContents& FieldData::ContentsOf(const FieldChunk& field) const {
  const Chunk& document = DocumentOf(field);
  auto held = contents_.find(&document);
  if (held == contents_.end()) {
    held = contents_.emplace(&document, DataContentsOf(static_cast<const DocumentChunk&>(document))).first;
  }
  return held->second;
}
