// RnamlReader: RNAML document to molecules, through the RNAML binding.
#include "RnamlReader.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "AbstractModel.h"
#include "Atom.h"
#include "AtomType.h"
#include "Elements.h"
#include "Exception.h"
#include "FileInputStream.h"
#include "GZIPInputStream.h"
#include "Messagestream.h"
#include "ModelFactoryMethod.h"
#include "Molecule.h"
#include "QuotedBytes.h"
#include "ResId.h"
#include "Residue.h"
#include "ResidueFactoryMethod.h"
#include "ResidueType.h"
#include "Unmarshaller.h"
#include "scanner.h"

namespace ribozen
{
  namespace
  {
    // The insertion character the document model holds when a base has none.
    const char kNoInsertion = static_cast<char> (0xff);

    ModelFactoryMethod* factoryOf (const ModelFactoryMethod *fm)
    {
      if (fm != nullptr)
        return fm->clone ();
      ExtendedResidueFM rFM;
      return new GraphModelFM (&rFM);
    }

    struct RecordDeleter
    {
      void operator() (rnamlObject *record) const { rnamldelete (record); }
    };
    using OwnedRecord = std::unique_ptr<rnamlObject, RecordDeleter>;

    // Hands out the records of a list of the document one by one, each unlinked from the list,
    // so that it is freed once converted: the document is the reader's, and nothing reads
    // those records again.
    class Unlinking
    {
      tagweaveIterator *it;

    public:
      explicit Unlinking (tagweaveList *list)
        : it (list != nullptr ? tagweavenewIterator (list) : nullptr)
      {
        // Without memory for the walk the records would seem none.
        if (list != nullptr && it == nullptr)
          throw std::bad_alloc ();
      }
      Unlinking (const Unlinking &) = delete;
      Unlinking& operator= (const Unlinking &) = delete;
      ~Unlinking () { tagweavedelete (it); }

      // Null at the end of the list.
      OwnedRecord next ()
      {
        if (it == nullptr || ! tagweavehasNext (it))
          return nullptr;
        OwnedRecord record (reinterpret_cast<rnamlObject*> (tagweavenext (it)));
        tagweaveremove (it);
        return record;
      }
    };

    // An id list of the binding as one text; the binding hands out a copy to free.
    std::string takeText (char *text)
    {
      std::string result (text != nullptr ? text : "");
      std::free (text);
      return result;
    }

    // A text without the XML white space around it, as other tools pad their texts
    // (" P  "); empty for none.
    std::string trimmed (const char *text)
    {
      if (text == nullptr)
        return std::string ();
      const char *const blanks = " \t\r\n";
      const char *const first = text + std::strspn (text, blanks);
      const char *last = first + std::strlen (first);
      while (last != first && std::strchr (blanks, last[-1]) != nullptr)
        --last;
      return std::string (first, last);
    }

    // The molecules of a child of the root that is a molecule class, its consensus molecule's
    // included (0 for any other child).
    std::size_t moleculesInClass (rnaml::Object &child)
    {
      auto *moleculeClass = dynamic_cast<rnaml::MoleculeClass*> (&child);
      if (moleculeClass == nullptr)
        return 0;
      std::size_t count = 0;
      for (rnaml::Object *member : moleculeClass->getChildren ())
        if (dynamic_cast<rnaml::Molecule*> (member) != nullptr)
          ++count;
        else if (dynamic_cast<rnaml::ConsensusMolecule*> (member) != nullptr)
          count += rnamlgetConsensusMoleculeMolecule (static_cast<const rnamlConsensusMolecule*>
                                                      (member->getCStructure ())) != nullptr;
      return count;
    }

    // A chain or insertion code goes into the report as it stands: only a printable
    // character (a blank stands for none) may.
    bool printable (char c)
    {
      return c >= ' ' && c <= '~';
    }
  }

  RnamlReader::RnamlReader (const char *name, const ModelFactoryMethod *fm)
    : modelFM (factoryOf (fm))
  {
    if (name == nullptr)
      return;
    // A stream that memory ran out for (errno ENOMEM) says nothing of the file: the file is
    // not left to the other readers.
    errno = 0;
    std::unique_ptr<rnaml::FileInputStream> file (new rnaml::FileInputStream (name));
    if (file->getCStructure () == nullptr && errno == ENOMEM)
      throw std::bad_alloc ();
    if (file->getError ())
      {
        gOut (2) << "File " << name << " " << file->getErrorString () << std::endl;
        return;
      }
    // The gzip stream takes the file stream's place (and deletes it) when it succeeds;
    // plain bytes pass through it unchanged.
    errno = 0;
    std::unique_ptr<rnaml::GZIPInputStream> gzip (new rnaml::GZIPInputStream (file.get ()));
    if (gzip->getCStructure () == nullptr)
      {
        // No descriptor for the decoder: the file is left to the other readers.
        const bool memory = errno == ENOMEM;
        file->close ();
        if (memory)
          throw std::bad_alloc ();
        return;
      }
    file.release ();
    is = std::move (gzip);
  }

  RnamlReader::RnamlReader (rnaml::InputStream *stream, const ModelFactoryMethod *fm)
    : is (stream)
  {
    // A stream deleted unclosed would keep its decoder and its file.
    try
      {
        modelFM.reset (factoryOf (fm));
      }
    catch (const std::bad_alloc &)
      {
        close ();
        throw;
      }
  }

  RnamlReader::~RnamlReader ()
  {
    close ();
  }

  void RnamlReader::close ()
  {
    if (is)
      is->close ();
  }

  Molecule* RnamlReader::read ()
  {
    if (is && ! rnaml)
      {
        rnaml::Unmarshaller unmarshaller;
        unmarshaller.setValidating (true);
        rnaml.reset (unmarshaller.unmarshall (*is));
        scannerFailure = tagweaveFatalScannerError != 0;
        children.clear ();
        it = 0;
        passedOver = 0;
        if (rnaml)
          {
            _check_end ();
            children = rnaml->getChildren ();
            _count_passed_over ();
          }
        else if (tagweave_detail::beganWithMarkup ())
          _check_damage ();
      }
    while (it < children.size ())
      if (rnaml::Molecule *molecule = dynamic_cast<rnaml::Molecule*> (children[it++]))
        return toRibozen (*molecule);
    return nullptr;
  }

  void RnamlReader::_count_passed_over ()
  {
    for (rnaml::Object *child : children)
      passedOver += moleculesInClass (*child);
    // Without a molecule to read (none left but those passed over), the document would be
    // refused with no reason.
    if (passedOver != 0 && moleculesLeft () == passedOver)
      gErr (0) << "Document not read as RNAML: its " << passedOver
               << (passedOver == 1 ? " molecule stands" : " molecules stand")
               << " inside 'molecule-class', which is not read." << std::endl;
  }

  std::size_t RnamlReader::moleculesLeft () const
  {
    std::size_t count = passedOver;
    for (std::size_t i = it; i < children.size (); ++i)
      if (dynamic_cast<const rnaml::Molecule*> (children[i]) != nullptr)
        ++count;
    return count;
  }

  void RnamlReader::_check_end ()
  {
    // A gzip file cut short after its document's last byte (in its trailer, say) gives the
    // whole document: only the stream's error, which fails its close, tells.
    std::string reason = is->getErrorString ();
    if (! is->close ())
      return;
    _refuse (reason);
  }

  void RnamlReader::_check_damage ()
  {
    // A damaged block may first show as text that is no XML, which stops the parse: zlib
    // finds the damage only once the data are read on, checked against the trailer. Only
    // gzip data can hide such a cause, and they are read on no further than the decoder's
    // cap (an endless stream). A stream cut in its compressed data ends like a complete one,
    // and one with a damaged block like a failed read: only the error text tells them from a
    // sound stream.
    tagweave_detail::checkGzipRest (is->getCStructure ());
    // zlib had no memory for its state, which is no read error.
    if (tagweave_detail::gzipInputOutOfMemory (is->getCStructure ()))
      throw std::bad_alloc ();
    std::string reason = is->getErrorString ();
    if (reason.empty ())
      return;
    is->close ();
    _refuse (reason);
  }

  void RnamlReader::_refuse (std::string reason)
  {
    rnaml.reset ();
    is.reset ();
    if (reason.empty ())
      reason = std::strerror (errno);
    raise<FatalIntLibException> ("lib/RnamlReader", __LINE__, "read error: ", reason);
  }

  Molecule* RnamlReader::toRibozen (rnaml::Molecule &m) const
  {
    std::unique_ptr<Molecule> molecule (new Molecule (modelFM.get ()));
    if (const char *id = m.getId ())
      molecule->setProperty ("id", id);
    molecule->setProperty ("type", m.getType ());
    if (const char *comment = m.getComment ())
      molecule->setProperty ("comment", comment);
    molecule->setProperty ("reference-ids", takeText (m.getReferenceIdsString ()));
    molecule->setProperty ("analysis-ids", takeText (m.getAnalysisIdsString ()));
    molecule->setProperty ("database-ids", takeText (m.getDatabaseIdsString ()));
    atomTypes.clear ();

    // The structure and its models are walked as records, so that the binding's objects of
    // only one base exist at a time.
    const rnamlMolecule *record = static_cast<const rnamlMolecule*> (m.getCStructure ());
    if (rnamlStructure *structure = rnamlgetMoleculeStructure (record))
      {
        Unlinking models (rnamlgetStructureModels (structure));
        while (OwnedRecord model = models.next ())
          {
            std::unique_ptr<AbstractModel> converted
              (toRibozen (*static_cast<rnamlModel*> (model.get ())));
            // The model itself, not a copy of it.
            molecule->insert (converted.get ());
            converted.release ();
          }
      }
    return molecule.release ();
  }

  AbstractModel* RnamlReader::toRibozen (rnamlModel &m) const
  {
    std::unique_ptr<AbstractModel> model (modelFM->createModel ());
    // One base object stands for each base record in turn, and owns it while it does; the
    // record it was made with is dropped at once.
    rnaml::Base base;
    rnamlObject *const own = const_cast<rnamlObject*> (base.getCStructure ());
    base.setCStructure (nullptr);
    rnamldelete (own);
    Unlinking bases (rnamlgetModelBases (&m));
    while (OwnedRecord record = bases.next ())
      {
        rnamlObject *const held = record.get ();
        base.setCStructure (record.release ());
        std::unique_ptr<Residue> residue (toRibozen (base));
        if (residue)
          model->insert (*residue);
        // The base's atom objects go, and then its records.
        base.setCStructure (nullptr);
        rnamldelete (held);
      }
    return model.release ();
  }

  Residue* RnamlReader::toRibozen (rnaml::Base &b) const
  {
    // An empty strand is a blank chain.
    const std::string strand = trimmed (b.getStrand ());
    const char chain = strand.empty () ? ' ' : strand[0];
    const char insertion = b.getInsertion () != kNoInsertion ? b.getInsertion () : ' ';
    ResId id (printable (chain) ? chain : ' ', b.getPosition (),
              printable (insertion) ? insertion : ' ');
    if (! printable (chain) || ! printable (insertion))
      gErr (1) << "Warning: RNAML base " << id << ": its "
               << (printable (chain) ? "insertion code" : "chain")
               << " is not a printable character and is read as blank." << std::endl;

    // The registry needs a name to look up.
    const std::string baseType = trimmed (b.getBaseType ());
    if (baseType.empty ())
      {
        gErr (1) << "Warning: ignored RNAML base " << id << " without base type." << std::endl;
        return nullptr;
      }

    std::unique_ptr<Residue> residue (modelFM->createResidue ());
    residue->setResId (id);
    residue->setType (ResidueType::parseType (baseType));
    for (rnaml::Atom *a : b.getAtoms ())
      {
        std::unique_ptr<Atom> atom (toRibozen (*a, *residue));
        if (atom)
          residue->insert (*atom);
      }
    residue->finalize ();
    return residue.release ();
  }

  Atom* RnamlReader::toRibozen (rnaml::Atom &a, const Residue &residue) const
  {
    const std::string atomType = trimmed (a.getAtomType ());
    if (atomType.empty ())
      {
        gErr (1) << "Warning: ignored RNAML atom of residue " << escaped (residue)
                 << " without atom type." << std::endl;
        return nullptr;
      }
    // The PDB and binary readers refuse such coordinates too: they would give an invented
    // report. Coordinates the document does not give in full are not numbers either.
    const float x = a.getX (), y = a.getY (), z = a.getZ ();
    if (! std::isfinite (x) || ! std::isfinite (y) || ! std::isfinite (z))
      {
        gErr (1) << "Warning: ignored RNAML atom " << escaped (atomType) << " of residue "
                 << escaped (residue) << " without three finite coordinates." << std::endl;
        return nullptr;
      }
    auto known = atomTypes.find (atomType);
    if (known == atomTypes.end ())
      known = atomTypes.emplace (atomType, AtomType::parseType (atomType)).first;
    return new Atom (x, y, z, known->second);
  }
}
