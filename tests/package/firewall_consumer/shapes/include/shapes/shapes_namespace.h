#ifndef SHAPES_NAMESPACE_H
#define SHAPES_NAMESPACE_H

// The library's namespace, opened and closed by macros in its units, as a
// library that may rename or version its namespace writes it.
#define SHAPES_BEGIN_NAMESPACE namespace shapes {
#define SHAPES_END_NAMESPACE }

#endif
