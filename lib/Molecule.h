// Molecule: what one structure file becomes: the PDB header, the models in file order, named
// text properties and the model factory that decides the class of the models. It reads a
// molecule from a PDB stream (one model per MODEL block) and writes one back, and reads and
// writes the library's binary molecule file, whose contents are outside input.
#ifndef RIBOZEN_MOLECULE_H
#define RIBOZEN_MOLECULE_H

#include <iterator>
#include <list>
#include <map>
#include <memory>
#include <ostream>
#include <string>

#include "PdbFileHeader.h"

namespace ribozen
{
  class AbstractModel;
  class ModelFactoryMethod;
  class iBinstream;
  class oBinstream;
  class iPdbstream;
  class oPdbstream;

  // A bidirectional iterator over the model list that yields the models.
  template <class Base, class Ref, class Ptr>
  class MoleculeIterator
  {
    template <class B, class R, class P> friend class MoleculeIterator;

    Base pos;

  public:
    typedef std::bidirectional_iterator_tag iterator_category;
    typedef AbstractModel value_type;
    typedef std::ptrdiff_t difference_type;
    typedef Ptr pointer;
    typedef Ref reference;

    MoleculeIterator () : pos () {}
    explicit MoleculeIterator (const Base &p) : pos (p) {}
    template <class B, class R, class P>
    MoleculeIterator (const MoleculeIterator<B, R, P> &right) : pos (right.pos) {}

    const Base& base () const { return pos; }

    Ref operator* () const { return **pos; }
    Ptr operator-> () const { return *pos; }
    MoleculeIterator& operator++ () { ++pos; return *this; }
    MoleculeIterator operator++ (int) { MoleculeIterator old (*this); ++pos; return old; }
    MoleculeIterator& operator-- () { --pos; return *this; }
    MoleculeIterator operator-- (int) { MoleculeIterator old (*this); --pos; return old; }

    // The steps from right forward to this position, which must not lie before it.
    template <class B, class R, class P>
    difference_type operator- (const MoleculeIterator<B, R, P> &right) const
    { return std::distance (Base (right.pos), pos); }

    template <class B, class R, class P>
    bool operator== (const MoleculeIterator<B, R, P> &right) const { return pos == right.pos; }
    template <class B, class R, class P>
    bool operator!= (const MoleculeIterator<B, R, P> &right) const { return pos != right.pos; }
  };

  class Molecule
  {
  public:
    typedef std::list<AbstractModel*> ModelList;
    typedef MoleculeIterator<ModelList::iterator, AbstractModel&, AbstractModel*>
      molecule_iterator;
    typedef MoleculeIterator<ModelList::const_iterator, const AbstractModel&, const AbstractModel*>
      molecule_const_iterator;
    typedef molecule_iterator iterator;
    typedef molecule_const_iterator const_iterator;

  protected:
    PdbFileHeader header;
    // Owned.
    ModelList models;
    std::map<std::string, std::string> properties;
    // Owned, never null.
    std::unique_ptr<ModelFactoryMethod> modelFM;

  public:
    // A clone of fm, or a plain-model factory of extended residues when fm is null.
    Molecule (const ModelFactoryMethod *fm = nullptr);
    // The models are copied by this molecule's (cloned) factory.
    Molecule (const Molecule &right);
    virtual Molecule* clone () const { return new Molecule (*this); }
    virtual ~Molecule ();
    Molecule& operator= (const Molecule &right);

    // Deletes the models and empties the properties; the header and the factory stay.
    virtual void clear ();

    const ModelFactoryMethod* getModelFM () const { return modelFM.get (); }
    void setModelFM (const ModelFactoryMethod *fm);
    const PdbFileHeader& getHeader () const { return header; }
    void setHeader (const PdbFileHeader &h) { header = h; }

    iterator begin () { return iterator (models.begin ()); }
    iterator end () { return iterator (models.end ()); }
    const_iterator begin () const { return const_iterator (models.begin ()); }
    const_iterator end () const { return const_iterator (models.end ()); }
    unsigned int size () const { return (unsigned int) models.size (); }
    bool empty () const { return models.empty (); }
    AbstractModel& back () { return *models.back (); }
    const AbstractModel& back () const { return *models.back (); }

    // Appends the copy the factory makes of model (of the factory's class).
    iterator insert (const AbstractModel &model);
    // Appends model itself, which the molecule takes; when this throws, the caller keeps it.
    iterator insert (AbstractModel *model);
    // Deletes the model at pos; the position of the next one.
    iterator erase (iterator pos);

    void setProperty (const std::string &key, const std::string &value);
    // Raises NoSuchElementException for an absent key.
    const std::string& getProperty (const std::string &key) const;

    // "MOLECULE:", the header, the properties, then the models.
    std::ostream& write (std::ostream &os) const;
    // One model per PDB model of the stream; an empty model is dropped. The header becomes
    // the stream's.
    iPdbstream& read (iPdbstream &ips);
    // The stream takes the molecule's header; several models go each between MODEL and
    // ENDMDL, a single one without them. END is left to the stream's close.
    oPdbstream& write (oPdbstream &ops) const;
    oBinstream& write (oBinstream &obs) const;
    // The binary molecule file. Its factory replaces this molecule's once read; on a failure
    // the models read completely stay and the exception goes on.
    iBinstream& read (iBinstream &ibs);
  };

  std::ostream& operator<< (std::ostream &os, const Molecule &mol);
  oPdbstream& operator<< (oPdbstream &ops, const Molecule &mol);
  oBinstream& operator<< (oBinstream &obs, const Molecule &mol);
  iPdbstream& operator>> (iPdbstream &ips, Molecule &mol);
  iBinstream& operator>> (iBinstream &ibs, Molecule &mol);
}

#endif
