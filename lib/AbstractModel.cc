// AbstractModel: the factory, the search, the filters and the whole-model residue
// operations shared by every model class.
#include "AbstractModel.h"

#include "Binstream.h"
#include "Exception.h"
#include "Pdbstream.h"
#include "ResId.h"
#include "ResidueFactoryMethod.h"

namespace ribozen
{
  namespace
  {
    // The result is a new factory that the model then owns: a clone of fm, or an extended-residue
    // factory when fm is null, so residueFM is never null.
    ResidueFactoryMethod* cloneOrDefault (const ResidueFactoryMethod *fm)
    {
      return fm == nullptr ? new ExtendedResidueFM () : fm->clone ();
    }

    // A linear scan, so the first match in model order wins when identifiers repeat; it returns
    // last when nothing matches, which find turns into end ().
    template <class It>
    It findIn (It first, It last, const ResId &id)
    {
      for (; first != last; ++first)
        if (first->getResId () == id)
          break;
      return first;
    }
  }

  AbstractModel::AbstractModel (const ResidueFactoryMethod *fm)
    : residueFM (cloneOrDefault (fm))
  {}

  AbstractModel::AbstractModel (const AbstractModel &right)
    : residueFM (right.residueFM->clone ())
  {}

  AbstractModel::~AbstractModel () = default;

  AbstractModel& AbstractModel::operator= (const AbstractModel &right)
  {
    // Only the factory is copied here; the residues are left to the subclasses' own assignment.
    if (this != &right)
      setResidueFM (right.residueFM.get ());
    return *this;
  }

  // The clone is taken before the old factory goes, so a model may be given its own factory.
  void AbstractModel::setResidueFM (const ResidueFactoryMethod *fm)
  {
    residueFM.reset (cloneOrDefault (fm));
  }

  AbstractModel::model_iterator AbstractModel::find (const ResId &id)
  {
    return findIn (begin (), end (), id);
  }

  AbstractModel::model_const_iterator AbstractModel::find (const ResId &id) const
  {
    return findIn (begin (), end (), id);
  }

  AbstractModel::model_iterator AbstractModel::safeFind (const ResId &id)
  {
    model_iterator it = find (id);
    // Unlike find, a missing identifier is never handed back as end ().
    if (it == end ())
      raise<NoSuchElementException> ("lib/AbstractModel", __LINE__, "residue \"", id,
                                     "\" not found in model");
    return it;
  }

  AbstractModel::model_const_iterator AbstractModel::safeFind (const ResId &id) const
  {
    model_const_iterator it = find (id);
    if (it == end ())
      raise<NoSuchElementException> ("lib/AbstractModel", __LINE__, "residue \"", id,
                                     "\" not found in model");
    return it;
  }

  void AbstractModel::validate ()
  {
    model_iterator it = begin ();
    // end () is called again on each pass because erase removes a residue; erase returns the next
    // position, so the iterator advances only for residues that are kept.
    while (it != end ())
      {
        it->validate ();
        // The type is tested as it stands after validate, so a residue that validation leaves
        // neither nucleic nor amino acid is erased here.
        const ResidueType *t = it->getType ();
        if (t->isNucleicAcid () || t->isAminoAcid ())
          ++it;
        else
          it = erase (it);
      }
  }

  void AbstractModel::addHLP (bool overwrite)
  {
    for (model_iterator it = begin (); it != end (); ++it)
      {
        it->addHydrogens (overwrite);
        it->addLonePairs (overwrite);
      }
  }

  void AbstractModel::removeOptionals ()
  {
    for (model_iterator it = begin (); it != end (); ++it)
      it->removeOptionals ();
  }

  // Every filter goes through keepIf; negate flips the test, so removing amino acids means keeping
  // the residues that are not amino acids.
  void AbstractModel::removeAminoAcid () { keepIf (negate<isAminoAcid> ()); }
  void AbstractModel::removeNucleicAcid () { keepIf (negate<isNucleicAcid> ()); }
  void AbstractModel::keepAminoAcid () { keepIf (isAminoAcid ()); }
  void AbstractModel::keepNucleicAcid () { keepIf (isNucleicAcid ()); }
  void AbstractModel::keepRNA () { keepIf (isRNA ()); }
  void AbstractModel::keepDNA () { keepIf (isDNA ()); }

  void AbstractModel::removeWater ()
  {
    // Water is matched by pointer equality with the type that parseType gives for "HOH", whereas
    // keep uses the type's own is test.
    const ResidueType *water = ResidueType::parseType ("HOH");
    keepIf ([water] (const ResidueType *t) { return t != water; });
  }

  void AbstractModel::keep (const ResidueType *rtype)
  {
    keepIf ([rtype] (const ResidueType *t) { return t->is (rtype); });
  }

  oPdbstream& AbstractModel::output (oPdbstream &ops) const
  {
    // An empty model writes nothing, not even a TER record.
    if (empty ())
      return ops;
    const Residue *previous = nullptr;
    for (model_const_iterator it = begin (); it != end (); ++it)
      {
        // For chains A, A, B this writes a TER before the B residue and another after it, two in
        // all.
        if (previous != nullptr
            && previous->getResId ().getChainId () != it->getResId ().getChainId ())
          ops.ter ();
        ops << *it;
        previous = &*it;
      }
    ops.ter ();
    return ops;
  }

  std::ostream& operator<< (std::ostream &os, const AbstractModel &model)
  {
    // Each stream kind goes to the matching virtual output or input of the subclass.
    return model.output (os);
  }

  oBinstream& operator<< (oBinstream &obs, const AbstractModel &model)
  {
    return model.output (obs);
  }

  oPdbstream& operator<< (oPdbstream &ops, const AbstractModel &model)
  {
    return model.output (ops);
  }

  iBinstream& operator>> (iBinstream &ibs, AbstractModel &model)
  {
    return model.input (ibs);
  }

  iPdbstream& operator>> (iPdbstream &ips, AbstractModel &model)
  {
    return model.input (ips);
  }
}
