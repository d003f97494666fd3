# The table of check_discover_cases.cmake for the copies that the call on a
# whole library infers of each class that it finds
# (cmake/firewall/library/records.cmake). include() it there.

# Infers the copies of each class that the header `text` hides a record
# in: `copies` is what must be inferred, "Class=COPY" each, in the text's
# order, a COPY DELETED that a destructor beside an implicit copy of a raw
# pointer makes "Class=DELETED!", whose report must say why.
function(copy_case id text copies)
  set(header "${WORK_DIR}/${id}.h")
  file(WRITE "${header}" "${text}")
  set(text "# 1 \"${header}\"\n${text}")
  handle_cpp_compact(text pp)
  handle_read_all_records(pp_TEXT all)
  handle_firewall_discover(pp_TEXT all "${header}" got)
  set(inferred "")
  set(i 0)
  foreach(class IN LISTS got_CLASSES)
    handle_firewall_class_copy(pp_TEXT all all_${got_INDEX_${i}} "${class}" "${got_POINTER_${i}}"
                               "${got_INHERITED_${i}}" copy)
    if(copy_WHY MATCHES "destructor deletes")
      string(APPEND copy "!")
    endif()
    list(APPEND inferred "${class}=${copy}")
    math(EXPR i "${i} + 1")
  endforeach()
  if(NOT inferred STREQUAL copies)
    string(APPEND failures "\n  ${id}: infers '${inferred}', where it must infer '${copies}'")
  else()
    message(STATUS "${id}: as it must")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# A raw pointer copied by implicit (or defaulted) copies, beside a destructor
# that the class declares, which each copy would run again: the copies must
# not compile. Without one (an explicit cleanup()), with a defaulted one,
# which deletes nothing, or with only a base's beside a pointer of the
# class's own, which that destructor never deletes, a copy shares the
# record; copies that the class deletes or declares are what they say,
# whatever the pointer, and the standard's smart pointers keep their own.
copy_case(raw-pointer-copies [=[
#include <memory>
namespace ks {
class LockerPrivate;
class Locker { public: ~Locker(); private: LockerPrivate* const d; };
class Moved { public: Moved(const Moved&) = default; virtual ~Moved(); private: class Impl; Impl* d; };
class Handle { public: void cleanup(); private: struct Body* body; };
class Kept { public: ~Kept() = default; private: struct KeptBody* body; };
class Sealed { public: ~Sealed(); Sealed(const Sealed&) = delete; private: struct SealedBody* body; };
class Deep { public: ~Deep(); Deep(const Deep& other); private: struct DeepBody* body; };
class Owned { public: ~Owned(); private: std::unique_ptr<struct OwnedBody> body; };
class Shared { public: ~Shared(); private: std::shared_ptr<struct SharedBody> body; };
class Base { public: virtual ~Base(); };
class Child : public Base { struct ChildBody* body; };
}
]=] "ks::Locker=DELETED!;ks::Moved=DELETED!;ks::Handle=SHARED;ks::Kept=SHARED;ks::Sealed=DELETED;ks::Deep=DEFINED;ks::Owned=DELETED;ks::Shared=SHARED;ks::Child=SHARED")
