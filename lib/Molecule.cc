// Molecule: models, properties and factory; PDB input and output and the binary molecule
// file.
#include "Molecule.h"

#include <memory>

#include "AbstractModel.h"
#include "Binstream.h"
#include "CountedRecords.h"
#include "Exception.h"
#include "ModelFactoryMethod.h"
#include "Pdbstream.h"

namespace ribozen
{
  namespace
  {
    ModelFactoryMethod* factoryOrDefault (const ModelFactoryMethod *fm)
    {
      // A null fm gives a ModelFM built without a residue factory, which makes it use an
      // ExtendedResidueFM.
      return fm == nullptr ? new ModelFM () : fm->clone ();
    }

    // One model of the binary file, made by the molecule's factory and taken once complete.
    struct ModelRecord
    {
      const ModelFactoryMethod *fm;
      std::unique_ptr<AbstractModel> model;
    };

    iBinstream& operator>> (iBinstream &ibs, ModelRecord &r)
    {
      // Each read gets a fresh model from the factory; after a success the callback has already
      // taken the previous one, so reset deletes nothing the molecule owns.
      r.model.reset (r.fm->createModel ());
      return r.model->input (ibs);
    }

    struct PropertyRecord
    {
      std::string key;
      std::string value;
    };

    iBinstream& operator>> (iBinstream &ibs, PropertyRecord &r)
    {
      // Key, then value: the order write emits them.
      return ibs >> r.key >> r.value;
    }

    // A count cut short would read as zero and end the file early without a word.
    unsigned long long readCount (iBinstream &ibs, int line)
    {
      unsigned long long count = 0;
      ibs >> count;
      // Any state flag, end of file included, raises here, before the count can drive a loop.
      if (! ibs.good ())
        raise<FatalIntLibException> ("lib/Molecule", line, "read failure, count cut short.");
      return count;
    }
  }

  Molecule::Molecule (const ModelFactoryMethod *fm)
    : header (true), modelFM (factoryOrDefault (fm))
  { }

  Molecule::Molecule (const Molecule &right)
    : header (right.header), properties (right.properties), modelFM (right.modelFM->clone ())
  {
    // Copies go through this molecule's cloned factory, so they are of that factory's model class.
    for (const AbstractModel *model : right.models)
      insert (*model);
  }

  Molecule::~Molecule ()
  {
    for (AbstractModel *model : models)
      delete model;
  }

  Molecule& Molecule::operator= (const Molecule &right)
  {
    if (this != &right)
      {
        // clear keeps the factory, so it is replaced before the models are copied; the copies then
        // take the class of right's factory.
        clear ();
        modelFM.reset (right.modelFM->clone ());
        header = right.header;
        properties = right.properties;
        for (const AbstractModel *model : right.models)
          insert (*model);
      }
    return *this;
  }

  void Molecule::clear ()
  {
    for (AbstractModel *model : models)
      delete model;
    models.clear ();
    properties.clear ();
  }

  void Molecule::setModelFM (const ModelFactoryMethod *fm)
  {
    modelFM.reset (factoryOrDefault (fm));
  }

  Molecule::iterator Molecule::insert (const AbstractModel &model)
  {
    // The unique_ptr keeps the copy until the list holds it, so a throwing insert deletes it.
    std::unique_ptr<AbstractModel> copy (modelFM->createModel (model));
    iterator it = insert (copy.get ());
    copy.release ();
    return it;
  }

  Molecule::iterator Molecule::insert (AbstractModel *model)
  {
    // As a std::list, appending leaves iterators to the other models valid.
    return iterator (models.insert (models.end (), model));
  }

  Molecule::iterator Molecule::erase (iterator pos)
  {
    // The model is deleted before its list node is erased; the returned iterator designates the
    // model that followed.
    delete *pos.base ();
    return iterator (models.erase (pos.base ()));
  }

  void Molecule::setProperty (const std::string &key, const std::string &value)
  {
    // An existing key's value is overwritten.
    properties[key] = value;
  }

  const std::string& Molecule::getProperty (const std::string &key) const
  {
    std::map<std::string, std::string>::const_iterator it = properties.find (key);
    if (it == properties.end ())
      raise<NoSuchElementException> ("lib/Molecule", __LINE__, "property key \"", key,
                                     "\" not found in molecule");
    return it->second;
  }

  std::ostream& Molecule::write (std::ostream &os) const
  {
    os << "MOLECULE:" << std::endl;
    header.write (os) << std::endl;
    for (const std::pair<const std::string, std::string> &p : properties)
      os << "  " << p.first << " = " << p.second << std::endl;
    for (const AbstractModel *model : models)
      model->output (os) << std::endl;
    return os;
  }

  // A model read that yields no residue without passing a MODEL or ENDMDL record made no
  // progress: reading stops there rather than loop.
  iPdbstream& Molecule::read (iPdbstream &ips)
  {
    clear ();
    while (ips.good ())
      {
        // An empty MODEL block still changes the model number, so reading goes on to the next
        // block; only a read with no residue and no number change stops the loop.
        const int before = ips.getModelNb ();
        std::unique_ptr<AbstractModel> model (modelFM->createModel ());
        model->input (ips);
        if (! model->empty ())
          {
            models.push_back (model.get ());
            model.release ();
          }
        else if (ips.getModelNb () == before)
          break;
      }
    // The header is taken after all models are read, from the stream's state at that point.
    header = ips.getHeader ();
    return ips;
  }

  oPdbstream& Molecule::write (oPdbstream &ops) const
  {
    ops.setHeader (header);
    const bool several = models.size () > 1;
    for (const AbstractModel *model : models)
      {
        if (several)
          ops.startModel ();
        model->output (ops);
        if (several)
          ops.endModel ();
      }
    return ops;
  }

  oBinstream& Molecule::write (oBinstream &obs) const
  {
    // Record order: factory tag, model count, models, property count, key and value pairs. The
    // factory comes first so that read can build models of the class written.
    modelFM->write (obs);
    obs << (unsigned long long) models.size ();
    for (const AbstractModel *model : models)
      model->output (obs);
    obs << (unsigned long long) properties.size ();
    for (const std::pair<const std::string, std::string> &p : properties)
      obs << p.first << p.second;
    return obs;
  }

  // The file is outside input: the factory is read apart and taken only when whole, the
  // counts drive no allocation, and a model is appended only once read completely (a model
  // cut short may be half built).
  iBinstream& Molecule::read (iBinstream &ibs)
  {
    clear ();
    // If the factory record fails, read throws before reset runs, so the old factory stays.
    modelFM.reset (ModelFactoryMethod::read (ibs));

    // The record borrows the factory and holds no model until the first read.
    ModelRecord model { modelFM.get (), nullptr };
    // The count is read and checked before any model record is attempted.
    readCountedRecords (ibs, readCount (ibs, __LINE__), model, [this] (ModelRecord &r) {
        models.push_back (r.model.get ());
        r.model.release ();
      }, "lib/Molecule", __LINE__);

    PropertyRecord property;
    readCountedRecords (ibs, readCount (ibs, __LINE__), property, [this] (PropertyRecord &r) {
        // A key seen twice keeps its later value.
        properties[r.key] = r.value;
      }, "lib/Molecule", __LINE__);
    return ibs;
  }

  std::ostream& operator<< (std::ostream &os, const Molecule &mol)
  {
    return mol.write (os);
  }

  oPdbstream& operator<< (oPdbstream &ops, const Molecule &mol)
  {
    return mol.write (ops);
  }

  oBinstream& operator<< (oBinstream &obs, const Molecule &mol)
  {
    return mol.write (obs);
  }

  iPdbstream& operator>> (iPdbstream &ips, Molecule &mol)
  {
    return mol.read (ips);
  }

  iBinstream& operator>> (iBinstream &ibs, Molecule &mol)
  {
    return mol.read (ibs);
  }
}
