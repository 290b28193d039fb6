// Atoms: the pool that heap atoms come from, comparison by type key, text and binary forms.
#include "Atom.h"

#include <cmath>
#include <mutex>
#include <new>
#include <string>
#include <vector>

#include "Binstream.h"
#include "Exception.h"

namespace ribozen
{
  namespace
  {
#if defined (__SANITIZE_ADDRESS__)
    const bool kPooled = false;
#elif defined (__has_feature)
#if __has_feature (address_sanitizer)
    const bool kPooled = false;
#else
    const bool kPooled = true;
#endif
#else
    const bool kPooled = true;
#endif

    // Heap atoms come by the hundred thousand and all of one size: they are carved from slabs
    // and kept, once freed, on a free list of each thread. That spares malloc's header (half
    // the size of an atom) and most of its time. Slabs stay with the process, listed so that
    // they remain reachable; an atom freed on another thread than the one that made it joins
    // the freeing thread's list. Under AddressSanitizer atoms come from the ordinary heap,
    // where their misuse is caught.
    union Slot
    {
      Slot *next;
      alignas (Atom) unsigned char bytes[sizeof (Atom)];
    };

    const std::size_t kSlabSlots = 2048;

    thread_local Slot *freeSlots = nullptr;

    void refill ()
    {
      static std::mutex lock;
      static std::vector<Slot *> &slabs = *new std::vector<Slot *> ();
      Slot *slab = new Slot[kSlabSlots];
      {
        std::lock_guard<std::mutex> guard (lock);
        try
          {
            slabs.push_back (slab);
          }
        catch (...)
          {
            delete[] slab;
            throw;
          }
      }
      for (std::size_t i = kSlabSlots; i-- > 0; )
        {
          slab[i].next = freeSlots;
          freeSlots = &slab[i];
        }
    }
  }

  void* Atom::operator new (std::size_t size)
  {
    if (!kPooled || size != sizeof (Atom))
      return ::operator new (size);
    if (freeSlots == nullptr)
      refill ();
    Slot *slot = freeSlots;
    freeSlots = slot->next;
    return slot;
  }

  void Atom::operator delete (void *p, std::size_t size)
  {
    if (p == nullptr)
      return;
    if (!kPooled || size != sizeof (Atom))
      {
        ::operator delete (p);
        return;
      }
    Slot *slot = static_cast<Slot *> (p);
    slot->next = freeSlots;
    freeSlots = slot;
  }

  namespace
  {
    const std::string& keyOf (const AtomType *t)
    {
      static const std::string empty;
      return t == nullptr ? empty : t->toString ();
    }
  }

  bool Atom::operator== (const Atom &other) const
  {
    return keyOf (type) == keyOf (other.type);
  }

  // std::string compares its bytes as unsigned characters, a proper prefix first.
  bool Atom::operator< (const Atom &other) const
  {
    return keyOf (type) < keyOf (other.type);
  }

  std::ostream& operator<< (std::ostream &os, const Atom &atom)
  {
    return os << static_cast<const Vector3D &> (atom) << ' ' << keyOf (atom.getType ());
  }

  oBinstream& operator<< (oBinstream &obs, const Atom &atom)
  {
    obs << atom.getX () << atom.getY () << atom.getZ ();
    obs << atom.getType ();
    return obs;
  }

  // A coordinate that is not a finite number would give an invented report: the PDB reader
  // refuses such atoms too.
  iBinstream& operator>> (iBinstream &ibs, Atom &atom)
  {
    float x = 0, y = 0, z = 0;
    ibs >> x >> y >> z;
    if (! std::isfinite (x) || ! std::isfinite (y) || ! std::isfinite (z))
      raise<FatalIntLibException> ("lib/Atom", __LINE__,
                                   "corrupted atom data in input binary stream (coordinate not a "
                                   "finite number)");
    atom.Vector3D::set (x, y, z);
    const AtomType *type = AtomType::aNull;
    ibs >> type;
    atom.setType (type);
    return ibs;
  }
}
