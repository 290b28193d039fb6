// Model: the residue vector, its copies, its text form and its PDB and binary records.
#include "Model.h"

#include <algorithm>
#include <map>
#include <memory>

#include "Algo.h"
#include "Binstream.h"
#include "CountedRecords.h"
#include "Exception.h"
#include "Messagestream.h"
#include "Pdbstream.h"
#include "QuotedBytes.h"
#include "ResId.h"
#include "ResidueFactoryMethod.h"

namespace ribozen
{
  namespace
  {
    // Shown only when gErr's verbosity is at least 4, and gErr is built at level 2, so by default
    // an overwrite passes silently. Both callers call this before the assignment, so present still
    // prints its old content.
    void warnOverwrite (const Residue &present, const Residue &res)
    {
      gErr (4) << "Warning: model's residue " << escaped (present) << " was overwritten by "
               << escaped (res)
               << std::endl;
    }
  }

  Model::Model (const ResidueFactoryMethod *fm)
    : AbstractModel (fm)
  {}

  Model::Model (const AbstractModel &right, const ResidueFactoryMethod *fm)
    : AbstractModel (fm)
  {
    // Residues repeated within right are handled as well. With right holding B, C, C and this
    // model A, B: B overwrites position 1, the first C is appended at position 2, and the second C
    // overwrites that one, giving A, B', C'.
    insertAll (right);
  }

  Model::Model (const Model &right, const ResidueFactoryMethod *fm)
    : AbstractModel (fm)
  {
    // Each residue's own clone is used rather than this model's factory, so the copies keep the
    // classes of right's residues. Reserving first means the loop never reallocates.
    residues.reserve (right.residues.size ());
    for (const Residue *res : right.residues)
      residues.push_back (res->clone ());
  }

  Model::~Model ()
  {
    clear ();
  }

  Model& Model::assign (const AbstractModel &right)
  {
    // Without this check, clear would delete right's residues before insertAll reads them, leaving
    // the model empty.
    if (this != &right)
      {
        clear ();
        AbstractModel::operator= (right);
        insertAll (right);
      }
    return *this;
  }

  // The same result as insert for each residue, without a linear search per residue.
  void Model::insertAll (const AbstractModel &right)
  {
    // Identifier to position, seeded from the residues already present so that a matching
    // identifier from right overwrites in place. map::insert keeps the first position when this
    // model already holds a repeated identifier.
    std::map<ResId, size_t> index;
    for (size_t i = 0; i < residues.size (); ++i)
      index.insert (std::make_pair (residues[i]->getResId (), i));

    for (model_const_iterator it = right.begin (); it != right.end (); ++it)
      {
        std::map<ResId, size_t>::const_iterator found = index.find (it->getResId ());
        if (found != index.end ())
          {
            Residue *present = residues[found->second];
            warnOverwrite (*present, *it);
            present->assign (*it);
          }
        else
          {
            // The position is recorded before push_back, when size () is still the index the new
            // residue will take.
            index.insert (std::make_pair (it->getResId (), residues.size ()));
            residues.push_back (residueFM->createResidue (*it));
          }
      }
  }

  Residue& Model::operator[] (size_t nth)
  {
    // size_t cannot be negative, so this one test covers every bad index.
    if (nth >= residues.size ())
      raise<ArrayIndexOutOfBoundsException> ("lib/Model", __LINE__);
    return *residues[nth];
  }

  const Residue& Model::operator[] (size_t nth) const
  {
    if (nth >= residues.size ())
      raise<ArrayIndexOutOfBoundsException> ("lib/Model", __LINE__);
    return *residues[nth];
  }

  Model::model_iterator Model::insert (const Residue &res)
  {
    // The existing object is assigned, not replaced, so pointers and iterators to it stay valid.
    model_iterator it = find (res.getResId ());
    if (it != end ())
      {
        warnOverwrite (*it, res);
        it->assign (res);
        return it;
      }
    residues.push_back (residueFM->createResidue (res));
    // push_back may have reallocated, so only iterators taken after it are usable; end () - 1 is
    // the residue just appended.
    return model_iterator (residues.end () - 1);
  }

  Model::model_iterator Model::erase (model_iterator pos)
  {
    // Deleted through the iterator before the vector slot is erased; the returned iterator
    // designates the residue that followed pos.
    delete &*pos;
    return model_iterator (residues.erase (pos.base ()));
  }

  void Model::sort ()
  {
    // The sort is stable: residues that compare equal keep their current relative order.
    std::stable_sort (residues.begin (), residues.end (), less_deref<Residue> ());
  }

  void Model::clear ()
  {
    for (Residue *res : residues)
      delete res;
    residues.clear ();
  }

  std::ostream& Model::output (std::ostream &os) const
  {
    os << "MODEL (size=" << (unsigned int) residues.size () << ") :";
    for (const Residue *res : residues)
      os << res->getResId () << ' ';
    return os;
  }

  iPdbstream& Model::input (iPdbstream &ips)
  {
    clear ();
    // The model number is taken at the start; the loop stops once the stream moves on to another
    // model, so one call reads one PDB model.
    int modelNb = ips.getModelNb ();
    while (!ips.eof () && !ips.fail () && ips.getModelNb () == modelNb)
      {
        std::unique_ptr<Residue> res (residueFM->createResidue ());
        ips >> *res;
        // A residue of size zero is dropped, and the unique_ptr deletes it. Ownership passes only
        // after push_back succeeds, so a throwing push_back leaks nothing.
        if (res->size () != 0)
          {
            residues.push_back (res.get ());
            res.release ();
          }
      }
    return ips;
  }

  oBinstream& Model::output (oBinstream &obs) const
  {
    // The count is written as unsigned long long, the type input reads back.
    obs << (unsigned long long) residues.size ();
    for (const Residue *res : residues)
      obs << *res;
    return obs;
  }

  namespace
  {
    // A residue of the binary record, taken by the model once complete.
    struct ResidueRecord
    {
      std::unique_ptr<Residue> res;
    };

    iBinstream& operator>> (iBinstream &ibs, ResidueRecord &r)
    {
      return ibs >> *r.res;
    }
  }

  // The count is outside input: it drives no allocation and the stream is checked around
  // every residue.
  iBinstream& Model::input (iBinstream &ibs)
  {
    clear ();
    unsigned long long count = 0;
    ibs >> count;
    ResidueRecord record;
    // A fresh residue receives each record. Once complete, it moves into the model and is
    // replaced, so a failed read never writes into a residue the model owns. The spare left at the
    // end is deleted with record.
    record.res.reset (residueFM->createResidue ());
    readCountedRecords (ibs, count, record, [this] (ResidueRecord &r) {
        residues.push_back (r.res.get ());
        r.res.release ();
        r.res.reset (residueFM->createResidue ());
      }, "lib/Model", __LINE__);
    return ibs;
  }
}
