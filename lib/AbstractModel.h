// AbstractModel: the ordered residues of one model of a structure (a MODEL block, a model
// of an RNAML document, a model record of a binary molecule file). Model keeps them in a
// vector, GraphModel as the vertices of a graph of relations; both keep them as a contiguous
// sequence of residue pointers, so iteration is shared. The model owns its residues and a
// residue factory, which decides the class (plain or extended) of every residue it creates.
// The operations that only need iteration and erasure (type filters, validation, hydrogens,
// search, PDB output) are written once here.
#ifndef RIBOZEN_ABSTRACTMODEL_H
#define RIBOZEN_ABSTRACTMODEL_H

#include <cstddef>
#include <iterator>
#include <memory>
#include <ostream>
#include <vector>

#include "Residue.h"
#include "ResidueType.h"

namespace ribozen
{
  class ResId;
  class ResidueFactoryMethod;
  class iBinstream;
  class oBinstream;
  class iPdbstream;
  class oPdbstream;

  // Tests on a residue type, for the model filters.
  struct isAminoAcid
  {
    bool operator() (const ResidueType *t) const { return t->isAminoAcid (); }
  };

  struct isNucleicAcid
  {
    bool operator() (const ResidueType *t) const { return t->isNucleicAcid (); }
  };

  struct isRNA
  {
    bool operator() (const ResidueType *t) const { return t->isRNA (); }
  };

  struct isDNA
  {
    bool operator() (const ResidueType *t) const { return t->isDNA (); }
  };

  template <class Test>
  struct negate
  {
    bool operator() (const ResidueType *t) const { return !Test () (t); }
  };

  // A random-access iterator over a vector of residue pointers that yields the residues.
  // Its operator< compares the residues (identifier order), not the positions: the contact
  // search keys iterator pairs with it.
  template <class Base, class Ref, class Ptr>
  class ModelIterator
  {
    template <class B, class R, class P> friend class ModelIterator;

    Base pos;

  public:
    typedef std::random_access_iterator_tag iterator_category;
    typedef Residue value_type;
    typedef std::ptrdiff_t difference_type;
    typedef Ptr pointer;
    typedef Ref reference;

    ModelIterator () : pos () {}
    explicit ModelIterator (const Base &p) : pos (p) {}
    // From the mutable iterator to the constant one.
    template <class B, class R, class P>
    ModelIterator (const ModelIterator<B, R, P> &right) : pos (right.pos) {}

    const Base& base () const { return pos; }

    Ref operator* () const { return **pos; }
    Ptr operator-> () const { return *pos; }
    Ref operator[] (difference_type k) const { return *pos[k]; }

    ModelIterator& operator++ () { ++pos; return *this; }
    ModelIterator operator++ (int) { ModelIterator old (*this); ++pos; return old; }
    ModelIterator& operator-- () { --pos; return *this; }
    ModelIterator operator-- (int) { ModelIterator old (*this); --pos; return old; }
    ModelIterator& operator+= (difference_type k) { pos += k; return *this; }
    ModelIterator& operator-= (difference_type k) { pos -= k; return *this; }
    ModelIterator operator+ (difference_type k) const { return ModelIterator (pos + k); }
    ModelIterator operator- (difference_type k) const { return ModelIterator (pos - k); }
    friend ModelIterator operator+ (difference_type k, const ModelIterator &it)
    { return ModelIterator (it.pos + k); }

    template <class B, class R, class P>
    difference_type operator- (const ModelIterator<B, R, P> &right) const { return pos - right.pos; }

    template <class B, class R, class P>
    bool operator== (const ModelIterator<B, R, P> &right) const { return pos == right.pos; }
    template <class B, class R, class P>
    bool operator!= (const ModelIterator<B, R, P> &right) const { return pos != right.pos; }

    // Residue order, not position order.
    template <class B, class R, class P>
    bool operator< (const ModelIterator<B, R, P> &right) const { return **pos < **right.pos; }
  };

  class AbstractModel
  {
  public:
    typedef std::vector<Residue*> ResidueVector;
    typedef ModelIterator<ResidueVector::iterator, Residue&, Residue*> model_iterator;
    typedef ModelIterator<ResidueVector::const_iterator, const Residue&, const Residue*>
      model_const_iterator;
    typedef model_iterator iterator;
    typedef model_const_iterator const_iterator;

  protected:
    // Never null.
    std::unique_ptr<ResidueFactoryMethod> residueFM;

  public:
    // A clone of fm, or an extended-residue factory when fm is null.
    AbstractModel (const ResidueFactoryMethod *fm = nullptr);
    // The factory only: residues are copied by the subclasses.
    AbstractModel (const AbstractModel &right);

    virtual AbstractModel* clone () const = 0;
    virtual ~AbstractModel ();

    AbstractModel& operator= (const AbstractModel &right);

    virtual Residue& operator[] (size_t nth) = 0;
    virtual const Residue& operator[] (size_t nth) const = 0;
    virtual model_iterator begin () = 0;
    virtual model_iterator end () = 0;
    virtual model_const_iterator begin () const = 0;
    virtual model_const_iterator end () const = 0;
    // Inserts a copy of res.
    virtual model_iterator insert (const Residue &res) = 0;
    // Deletes the residue; the result is the position that follows.
    virtual model_iterator erase (model_iterator pos) = 0;
    virtual void sort () = 0;
    virtual size_t size () const = 0;
    virtual bool empty () const = 0;
    virtual void clear () = 0;

    virtual void removeOptionals ();
    virtual void removeAminoAcid ();
    virtual void removeNucleicAcid ();
    virtual void removeWater ();
    virtual void keepAminoAcid ();
    virtual void keepNucleicAcid ();
    virtual void keepRNA ();
    virtual void keepDNA ();
    virtual void keep (const ResidueType *rtype);

    virtual std::ostream& output (std::ostream &os) const = 0;
    // Reads one model of the PDB stream.
    virtual iPdbstream& input (iPdbstream &ips) = 0;
    virtual oBinstream& output (oBinstream &obs) const = 0;
    virtual iBinstream& input (iBinstream &ibs) = 0;

    const ResidueFactoryMethod* getResidueFM () const { return residueFM.get (); }
    // Residues already held keep their class.
    void setResidueFM (const ResidueFactoryMethod *fm);

    // The first residue, in model order, with the identifier; end () when there is none.
    model_iterator find (const ResId &id);
    model_const_iterator find (const ResId &id) const;
    // As find, but a missing identifier raises NoSuchElementException.
    model_iterator safeFind (const ResId &id);
    model_const_iterator safeFind (const ResId &id) const;

    // Validates every residue and erases those that are then neither nucleic nor amino
    // acids.
    void validate ();
    // Hydrogens, then lone pairs, residue by residue.
    void addHLP (bool overwrite);

    // Residues in model order, a TER record at each change of chain and after the last.
    oPdbstream& output (oPdbstream &ops) const;

  protected:
    // Erases, in one pass, every residue whose type fails the test.
    template <class Test>
    void keepIf (Test test)
    {
      model_iterator it = begin ();
      while (it != end ())
        {
          if (test (it->getType ()))
            ++it;
          else
            it = erase (it);
        }
    }
  };

  std::ostream& operator<< (std::ostream &os, const AbstractModel &model);
  oBinstream& operator<< (oBinstream &obs, const AbstractModel &model);
  oPdbstream& operator<< (oPdbstream &ops, const AbstractModel &model);
  iPdbstream& operator>> (iPdbstream &ips, AbstractModel &model);
  iBinstream& operator>> (iBinstream &ibs, AbstractModel &model);
}

#endif
