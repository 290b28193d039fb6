// Interned types (residue, atom and property types) are ordered by creation order wherever
// they key a container: a residue's atoms, a relation's labels, obligatory atom sets. That
// order reaches the report and the binary files, so it must not depend on where the
// allocator put the objects. Built-in types get their serials as their registry creates
// them; types created at run time come after.
#ifndef RIBOZEN_CREATIONORDER_H
#define RIBOZEN_CREATIONORDER_H

namespace ribozen
{
  class CreationSerial
  {
    unsigned long serial;

    static unsigned long next ()
    {
      static unsigned long counter = 0;
      return ++counter;
    }

  protected:
    CreationSerial () : serial (next ()) {}
    CreationSerial (const CreationSerial &) : serial (next ()) {}
    CreationSerial& operator= (const CreationSerial &) { return *this; }
    ~CreationSerial () {}

  public:
    unsigned long getSerial () const { return serial; }
  };

  // The comparator of every ordered container keyed by a type pointer; null comes first.
  struct less_created
  {
    bool operator() (const CreationSerial *a, const CreationSerial *b) const
    {
      if (a == nullptr || b == nullptr)
        return a == nullptr && b != nullptr;
      return a->getSerial () < b->getSerial ();
    }
  };
}

#endif
