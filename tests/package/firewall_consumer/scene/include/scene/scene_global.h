#ifndef SCENE_SCENE_GLOBAL_H
#define SCENE_SCENE_GLOBAL_H

// The library's macros for its classes' records, as Qt writes its own.

// Declares d_func(), the class's record as its own type, Class##Private:
// the pointer that the base holds, d_ptr, points to a record of the most
// derived class's type, derived from each base's record. Written in the
// class's body, with no ';' after it.
#define SCENE_DECLARE_PRIVATE(Class)                                                         \
  inline Class##Private* d_func() { return reinterpret_cast<Class##Private*>(d_ptr.get()); } \
  inline const Class##Private* d_func() const {                                              \
    return reinterpret_cast<const Class##Private*>(d_ptr.get());                             \
  }                                                                                          \
  friend class Class##Private;

// In an operation of Class, `d`, its record: SCENE_D(Shape), or
// SCENE_D(const Shape) in a const operation.
#define SCENE_D(Class) Class##Private* const d = d_func()

#endif
