// Model: the plain model, its residues in a vector and no relations. It is what the default
// model factory makes, so a molecule read without a factory of its own holds these. A
// repeated identifier overwrites the residue already present in place (with a warning).
#ifndef RIBOZEN_MODEL_H
#define RIBOZEN_MODEL_H

#include <ostream>

#include "AbstractModel.h"

namespace ribozen
{
  class Model : public AbstractModel
  {
  protected:
    // Owned, in model order.
    ResidueVector residues;

  public:
    Model (const ResidueFactoryMethod *fm = nullptr);
    // Every residue of right added with insert: copies by this model's factory, a repeated
    // identifier overwritten.
    Model (const AbstractModel &right, const ResidueFactoryMethod *fm = nullptr);
    // Clones of right's residues, in order, repeated identifiers included.
    Model (const Model &right, const ResidueFactoryMethod *fm = nullptr);

    virtual Model* clone () const { return new Model (*this); }
    virtual ~Model ();

    Model& operator= (const Model &right) { return assign (right); }
    Model& operator= (const AbstractModel &right) { return assign (right); }

    virtual Residue& operator[] (size_t nth);
    virtual const Residue& operator[] (size_t nth) const;
    virtual model_iterator begin () { return model_iterator (residues.begin ()); }
    virtual model_iterator end () { return model_iterator (residues.end ()); }
    virtual model_const_iterator begin () const { return model_const_iterator (residues.begin ()); }
    virtual model_const_iterator end () const { return model_const_iterator (residues.end ()); }
    // A residue with res's identifier takes res's content in place (warning on gErr at
    // level 4); otherwise a copy of res is appended.
    virtual model_iterator insert (const Residue &res);
    virtual model_iterator erase (model_iterator pos);
    // Identifier order.
    virtual void sort ();
    virtual size_t size () const { return residues.size (); }
    virtual bool empty () const { return residues.empty (); }
    virtual void clear ();

    using AbstractModel::output;
    using AbstractModel::input;
    // "MODEL (size=n) :" and each identifier followed by a blank; no line end.
    virtual std::ostream& output (std::ostream &os) const;
    virtual iPdbstream& input (iPdbstream &ips);
    virtual oBinstream& output (oBinstream &obs) const;
    virtual iBinstream& input (iBinstream &ibs);

  private:
    Model& assign (const AbstractModel &right);
    // insert of every residue of right, with one identifier index for the whole range.
    void insertAll (const AbstractModel &right);
  };
}

#endif
