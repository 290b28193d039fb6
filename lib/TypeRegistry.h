// The shared machinery of the three type registries (residue, property and atom types).
// Each registry owns its interned types in a TypeSet ordered by key, registers its built-in
// types from a generated table (which also fills the static type pointers) and interns every
// other name on first lookup. Key order is only the registry's own lookup order: wherever a
// type keys a container elsewhere, creation order (CreationOrder.h) applies.
//
// A type class T used here provides `const std::string& toString () const` (its key), makes
// its destructor reachable by TypeSet<T> (friend) and names its comparator
// `typedef TypeKeyLess<T> less_deref;`.
#ifndef RIBOZEN_TYPEREGISTRY_H
#define RIBOZEN_TYPEREGISTRY_H

#include <cstddef>
#include <set>
#include <string>

namespace ribozen
{
  // Orders types by key as byte strings (unsigned bytes, a proper prefix first). A null
  // pointer reads as the empty key, the key of the registry's null type. Transparent, so a
  // registry finds a key without building a candidate type.
  template <typename T>
  struct TypeKeyLess
  {
    typedef void is_transparent;

    static const std::string& keyOf (const T *t)
    {
      static const std::string empty;
      return t == nullptr ? empty : t->toString ();
    }
    static const std::string& keyOf (const std::string &key) { return key; }

    template <typename A, typename B>
    bool operator() (const A &a, const B &b) const { return keyOf (a) < keyOf (b); }
  };

  // An owning set of types, at most one per key; it deletes its types when destroyed.
  template <typename T>
  class TypeSet
  {
  public:
    typedef std::set<const T*, TypeKeyLess<T> > Repository;
    typedef typename Repository::const_iterator const_iterator;

  private:
    Repository repository;

  public:
    TypeSet () {}
    TypeSet (const TypeSet &) = delete;
    TypeSet& operator= (const TypeSet &) = delete;
    ~TypeSet ()
    {
      for (const T *t : repository)
        delete t;
      repository.clear ();
    }

    std::size_t size () const { return repository.size (); }
    const_iterator begin () const { return repository.begin (); }
    const_iterator end () const { return repository.end (); }

    // The type carrying exactly this key, or null.
    const T* find (const std::string &key) const
    {
      const_iterator it = repository.find (key);
      return it == repository.end () ? nullptr : *it;
    }

    // Takes ownership of a new type; when its key is already held the newcomer is deleted and
    // the held type returned. When memory runs out for its place, it is deleted too.
    const T* adopt (T *t)
    {
      std::pair<const_iterator, bool> res;
      try
        {
          res = repository.insert (t);
        }
      catch (...)
        {
          delete t;
          throw;
        }
      if (!res.second)
        delete t;
      return *res.first;
    }

    // The type of this (already normalised) key; `make ()` builds it on the first request.
    template <typename Make>
    const T* intern (const std::string &key, Make make)
    {
      const T *t = find (key);
      return t != nullptr ? t : adopt (make ());
    }

    // Registers a built-in table in row order (which is the types' creation order) and sets
    // each row's static pointer, if it has one, to the type now held for its key. A row
    // provides `T* create () const` and `const T **pointer`.
    template <typename Row>
    void registerBuiltins (const Row *rows, std::size_t count)
    {
      for (std::size_t i = 0; i < count; ++i)
        {
          const T *t = adopt (rows[i].create ());
          if (rows[i].pointer != nullptr)
            *rows[i].pointer = t;
        }
    }
  };
}

#endif
