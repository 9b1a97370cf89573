// The ownership of a scheme's elements.
//
// TScheme is the root of the generated scheme classes, which a container
// destroys without knowing their class. ElementList creates the elements of a
// scheme, remembers their names and classes in creation order (so the built
// scheme can be walked) and destroys them in that same order.
#ifndef TIMBRAL_RUNTIME_ELEMENT_LIST_H_
#define TIMBRAL_RUNTIME_ELEMENT_LIST_H_

#include <string>
#include <typeinfo>
#include <vector>

class TScheme {
 public:
  virtual ~TScheme() = default;
};

class ElementList {
 public:
  struct Entry {
    std::string name;
    const std::type_info* type;
    void* element;
    void (*destroy)(void*);
  };

  ElementList() = default;
  ElementList(const ElementList&) = delete;
  ElementList& operator=(const ElementList&) = delete;
  ~ElementList() { DestroyAll(); }

  template <class T>
  T* Create(const char* name) {
    T* element = new T();
    entries_.push_back(
        Entry{name, &typeid(T), element, [](void* e) { delete static_cast<T*>(e); }});
    return element;
  }

  // Destroys the elements from the first-th on, in the order they were created.
  void DestroyFrom(size_t first) {
    for (size_t i = first; i < entries_.size(); ++i) entries_[i].destroy(entries_[i].element);
    if (first < entries_.size()) entries_.resize(first);
  }
  void DestroyAll() { DestroyFrom(0); }

  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

#endif  // TIMBRAL_RUNTIME_ELEMENT_LIST_H_
