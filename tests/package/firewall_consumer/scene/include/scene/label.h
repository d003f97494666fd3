#ifndef SCENE_LABEL_H
#define SCENE_LABEL_H

#include <memory>
#include <string>

#include "scene/node.h"
#include "scene_export.h"

namespace scene {

// A node that shows a text in a font's size. Beside the record that Node
// holds, it keeps one of its own, Label::Impl, behind a pointer of its own.
// A class nested in one exported whole is exported with it: the record is
// marked hidden where it is declared.
class SCENE_EXPORT Label : public Node {
 public:
  // A label named `name` that shows `text`, 12 points high.
  Label(const std::string& name, const std::string& text);
  ~Label() override;

  void setText(const std::string& text);
  std::string text() const;
  void setPoints(int points);
  int points() const;

  // "label".
  std::string kind() const override;
  // As many squares of its points' side as its text has characters.
  long area() const override;

 private:
  struct SCENE_NO_EXPORT Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace scene

#endif
