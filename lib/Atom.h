// An atom: a point in space carrying the interned atom type that names it. Residues own their
// atoms and hold at most one per type; equality and order of atoms look at the type alone.
#ifndef RIBOZEN_ATOM_H
#define RIBOZEN_ATOM_H

#include <cstddef>
#include <ostream>

#include "AtomType.h"
#include "Vector3D.h"

namespace ribozen
{
  class iBinstream;
  class oBinstream;

  class Atom : public Vector3D
  {
    // Interned, owned by the atom type registry; never deleted or copied here.
    const AtomType *type;

  public:
    Atom () : Vector3D (), type (AtomType::aNull) {}
    Atom (float px, float py, float pz, const AtomType *t) : Vector3D (px, py, pz), type (t) {}
    Atom (const Vector3D &v, const AtomType *t) : Vector3D (v), type (t) {}
    Atom (const Atom &other) = default;
    ~Atom () override = default;

    Atom& operator= (const Atom &other) = default;

    virtual Atom* clone () const { return new Atom (*this); }

    // Atoms made on the heap (a residue's own, clones) are taken from a pool of atom-sized
    // slots (see Atom.cc); objects of a larger derived class from the ordinary heap.
    static void* operator new (std::size_t size);
    static void operator delete (void *p, std::size_t size);

    const AtomType* getType () const { return type; }
    void setType (const AtomType *t) { type = t; }

    Atom& set (float px, float py, float pz, const AtomType *t)
    {
      Vector3D::set (px, py, pz);
      type = t;
      return *this;
    }
    Atom& set (const Vector3D &v, const AtomType *t)
    {
      Vector3D::operator= (v);
      type = t;
      return *this;
    }
    Atom& set (const Vector3D &v)
    {
      Vector3D::operator= (v);
      return *this;
    }

    // The display colour of the type; the type must not be null.
    Vector3D getColor () const { return type->getColor (); }

    // By type key only; a null type reads as the empty key.
    bool operator== (const Atom &other) const;
    bool operator!= (const Atom &other) const { return !operator== (other); }
    bool operator< (const Atom &other) const;
  };

  // The coordinates, a blank, then the type's key (nothing for a null type).
  std::ostream& operator<< (std::ostream &os, const Atom &atom);

  // x, y, z as floats, then the type key as a string; 23 bytes for "C1*".
  oBinstream& operator<< (oBinstream &obs, const Atom &atom);
  iBinstream& operator>> (iBinstream &ibs, Atom &atom);
}

#endif
