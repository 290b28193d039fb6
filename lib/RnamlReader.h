// RnamlReader: turns an RNAML document into molecules of the library. The binding parses and
// validates the document (warnings only); each call of read() converts the next "molecule"
// child of the root into a Molecule whose models, residues and atoms come from the reader's
// model factory. Base and atom type texts go straight to the type registries (no PDB naming
// table), so a name never seen before becomes a type of its own.
#ifndef RIBOZEN_RNAMLREADER_H
#define RIBOZEN_RNAMLREADER_H

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "textHash.h"

namespace rnaml
{
  class Atom;
  class Base;
  class InputStream;
  class Molecule;
  class Object;
  class Rnaml;
}

struct rnamlModel;

namespace ribozen
{
  class AbstractModel;
  class Atom;
  class AtomType;
  class Molecule;
  class ModelFactoryMethod;
  class Residue;

  class RnamlReader
  {
  public:
    // The table of atom types below, keyed by the document's texts: named for the test that
    // fills it with names built to collide.
    typedef std::unordered_map<std::string, const AtomType*, tagweaveTextHash> AtomTypeTable;

  private:
    // Null when there is none: no name, or the file could not be opened.
    std::unique_ptr<rnaml::InputStream> is;
    std::unique_ptr<ModelFactoryMethod> modelFM;
    // The document root, null until a document is read.
    std::unique_ptr<rnaml::Rnaml> rnaml;
    // The root's children, which stay the root's.
    std::vector<rnaml::Object*> children;
    // The next child to look at.
    std::size_t it = 0;
    // The molecules of the document that are no child of the root (inside a molecule class),
    // which are not read.
    std::size_t passedOver = 0;
    // The XML scanner gave up on the document (its input could not be read, say).
    bool scannerFailure = false;
    // The registry's type of each atom type text met in the molecule being converted: the
    // registry normalises and looks up a text anew each time, and a document repeats a few.
    // The texts are the document's: hashed under the XML engine's per-process key.
    mutable AtomTypeTable atomTypes;

  public:
    // Opens the named file, plain or gzip-compressed; a file that cannot be opened gets a
    // line on gOut at level 2 and leaves the reader without stream, but memory that runs out
    // for the streams throws std::bad_alloc. The factory is a clone of fm, or graph models of
    // extended residues when fm is null.
    RnamlReader (const char *name, const ModelFactoryMethod *fm = nullptr);
    // Adopts the stream.
    RnamlReader (rnaml::InputStream *stream, const ModelFactoryMethod *fm = nullptr);
    RnamlReader (const RnamlReader &) = delete;
    RnamlReader& operator= (const RnamlReader &) = delete;
    virtual ~RnamlReader ();

    // The next molecule of the document, the caller's; null when there is none (no stream,
    // no RNAML document, or no further molecule). Only the molecules that are children of the
    // root are read: a document whose molecules all stand inside molecule classes gets one
    // line on gErr at level 0 ("Document not read as RNAML: its 1 molecule stands inside
    // 'molecule-class', which is not read."). Once a document is read its stream is
    // closed; a stream that fails its close (a gzip file cut short in its trailer) has its
    // document refused with FatalIntLibException, giving the reason. So has an input that
    // began as XML and gave no document while its stream failed (a gzip file cut or damaged
    // in its compressed data).
    Molecule* read ();
    // The molecules of the document that read () has not returned yet, those it passes over
    // included: a caller that reads only the first can say how many it leaves.
    std::size_t moleculesLeft () const;
    // Closes the stream, if any; the result is not reported.
    void close ();
    // Whether the XML scanner gave up on the document that read () tried last: it has written
    // its message on standard error, and read () found no molecule.
    bool scannerFailed () const { return scannerFailure; }

  private:
    // Closes the stream of the document just read, refusing the document (stream and
    // document dropped, FatalIntLibException) when the close fails.
    void _check_end ();
    // After an input that began as XML gave no document: reads gzip data on (no further than
    // the gzip decoder's cap), and refuses the document when the stream failed.
    void _check_damage ();
    // Counts the molecules the document holds inside molecule classes; says why a document
    // of no other molecule is not read.
    void _count_passed_over ();
    // Drops the stream and the document and raises FatalIntLibException with the reason.
    [[noreturn]] void _refuse (std::string reason);
    // The molecule's structure records are freed as they are converted; the molecule record
    // keeps the rest.
    Molecule* toRibozen (rnaml::Molecule &molecule) const;
    // Frees the model's base records as they are converted.
    AbstractModel* toRibozen (rnamlModel &model) const;
    // Null for a base without base type. The strand, base type and atom type texts are
    // read without the white space around them; a chain or insertion code that is not a
    // printable character is read as blank, with a warning.
    Residue* toRibozen (rnaml::Base &base) const;
    // Null for an atom without atom type or without three finite coordinates.
    Atom* toRibozen (rnaml::Atom &atom, const Residue &residue) const;
  };
}

#endif
