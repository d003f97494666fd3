#include "document.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace {

// Where an element of a document's file is: "PATH:/NAME/.../".
class Element {
 public:
  explicit Element(std::string where) : where_(std::move(where)) {}
  Element child(const std::string& name) const { return Element(where_ + name + "/"); }
  const std::string& where() const { return where_; }

 private:
  std::string where_;
};

// A document's file, named by its path.
class File {
 public:
  explicit File(std::string path) : path_(std::move(path)) {}
  Element root() const { return Element(path_ + ":/"); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

// The record: its file, then the root element that the file gives, then the
// pages' element that the root gives, each made from the one declared
// before it.
struct Document::Impl {
  explicit Impl(const std::string& path);

  File file_;
  Element root_;
  Element pages_;
  std::vector<std::string> titles_;
};

Document::Impl::Impl(const std::string& path)
    : file_(path), root_(file_.root()), pages_(root_.child("pages")) {}

// Builds a document's record from its path, which it takes without the
// slashes at its end.
class DocumentLoader {
 public:
  static Document::Impl* load(std::string path) {
    while (path.size() > 1 && path.back() == '/') {
      path.pop_back();
    }
    return new Document::Impl(path);
  }
};

Document::Document(const std::string& path) : impl(DocumentLoader::load(path)) {}

Document::~Document() = default;

std::string Document::path() const { return impl->file_.path(); }

std::string Document::root() const { return impl->root_.where(); }

std::string Document::pages() const { return impl->pages_.where(); }

void Document::addPage(const std::string& title) { impl->titles_.push_back(title); }

std::size_t Document::pageCount() const { return impl->titles_.size(); }

std::string Document::page(std::size_t index) const { return impl->titles_.at(index); }
