// How the library's global facilities (type registries, message streams) come to exist
// before anything uses them. C++ does not order static initialisation across files, so
// every header of such a facility declares one StaticInit object per file that includes
// it: the first one constructed, in whatever file, builds the facility, and a file's own
// static initialisers run after the objects its headers declared. A facility that needs
// another one builds it first.
#ifndef RIBOZEN_STATICINIT_H
#define RIBOZEN_STATICINIT_H

#include <new>
#include <utility>

namespace ribozen
{
  template <void (*Build) ()>
  class StaticInit
  {
  public:
    StaticInit ()
    {
      static const bool built = (Build (), true);
      (void) built;
    }
  };

  // Storage for a global object that a StaticInit builds in place. It is constant
  // initialised, so a reference bound to `object` is valid in every file from the start,
  // and it never destroys the object: the facilities live for the whole run.
  template <typename T>
  union StaticSlot
  {
    char unused;
    T object;

    constexpr StaticSlot () : unused () {}
    ~StaticSlot () {}

    template <typename... Args>
    void build (Args &&... args) { new (&object) T (std::forward<Args> (args)...); }
  };
}

#endif
