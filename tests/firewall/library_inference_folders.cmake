# A table of check_library_inference.cmake, the folders where the call
# looks for the records' definitions: the include folders with which the
# library's units compile, written as real builds write them. Each row is
# an inference_case() whose record is defined in a private header that a
# unit includes from such a folder, and what the call must find.

# Folders given as $<BUILD_INTERFACE:...>, PUBLIC and PRIVATE, beside the
# install's: the unit, in a folder of its own, includes the private header
# by its path from src/.
inference_case(build_interface_folders
  INCLUDES [=[PUBLIC $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/build_interface_folders/include> $<INSTALL_INTERFACE:include>
  PRIVATE $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/build_interface_folders/src>]=]
  HEADER [=[
#include <memory>
namespace geo {
class Grid { public: Grid(); ~Grid(); int cells() const; private: struct Impl; std::unique_ptr<Impl> d; };
}
]=]
  UNITS core/grid.cpp [=[
#include "detail/grid_p.h"
namespace geo {
Grid::Grid() : d(new Impl) {}
Grid::~Grid() = default;
int Grid::cells() const { return d->cells; }
}
]=]
  detail/grid_p.h [=[
#include "build_interface_folders.h"
namespace geo { struct Grid::Impl { int cells = 4; }; }
]=]
  WANTS "checked: geo::Grid: record geo::Grid::Impl, defined in build_interface_folders/src/detail/grid_p.h, COPY DELETED, .*")

# The private folder carried by an INTERFACE library that the library links
# PRIVATE, through another that links it in turn, as CMake hands the folder
# on.
inference_case(linked_private_folder
  BEFORE [=[
add_library(linked_private_folder_headers INTERFACE)
target_include_directories(linked_private_folder_headers INTERFACE linked_private_folder/private)
add_library(linked_private_folder_internal INTERFACE)
target_link_libraries(linked_private_folder_internal INTERFACE linked_private_folder_headers)]=]
  LINKS "PRIVATE linked_private_folder_internal"
  HEADER [=[
#include <memory>
namespace geo {
class Mesh { public: Mesh(); ~Mesh(); int faces() const; private: struct Impl; std::unique_ptr<Impl> d; };
}
]=]
  UNITS mesh.cpp [=[
#include "mesh_p.h"
namespace geo {
Mesh::Mesh() : d(new Impl) {}
Mesh::~Mesh() = default;
int Mesh::faces() const { return d->faces; }
}
]=]
  ../private/mesh_p.h [=[
#include "linked_private_folder.h"
namespace geo { struct Mesh::Impl { int faces = 6; }; }
]=]
  WANTS "checked: geo::Mesh: record geo::Mesh::Impl, defined in linked_private_folder/private/mesh_p.h, COPY DELETED, .*")

# A folder that only the build's generator can name: configuring goes on,
# the search leaves it out, and the report names it beside the record that
# it did not find.
inference_case(unread_folder
  INCLUDES [=[PUBLIC unread_folder/include PRIVATE $<$<BOOL:1>:${CMAKE_CURRENT_SOURCE_DIR}/unread_folder/extra>]=]
  HEADER [=[
#include <memory>
namespace geo {
class Path { public: Path(); ~Path(); private: struct Impl; std::unique_ptr<Impl> d; };
}
]=]
  UNITS path.cpp [=[
#include "path_p.h"
namespace geo {
Path::Path() : d(new Impl) {}
Path::~Path() = default;
}
]=]
  ../extra/path_p.h [=[
#include "unread_folder.h"
namespace geo { struct Path::Impl { int points = 0; }; }
]=]
  WANTS "cannot be checked: geo::Path: its record geo::Path::Impl is defined nowhere in the library's units and private headers \\(the search left out the include folders that configuring cannot read: \\$<\\$<BOOL:1>:[^\n]*/unread_folder/extra>\\): if it is another library's type, .*")
