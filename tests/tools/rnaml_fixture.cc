// rnaml_fixture: writes PDB structures as an RNAML document, so that the tests and the
// benchmark can give the tool the same structure by its PDB road and by its RNAML road, and
// reads such documents back with the tool's RNAML reader.
//
//   rnaml_fixture [-o OUTPUT] MOLECULE...
//     Writes one document, indented. Each MOLECULE argument becomes one "molecule" element,
//     in order: one PDB file (plain or gzip-compressed), or several joined by commas
//     (a.pdb,b.pdb), whose models, file after file, become the models of that molecule. An
//     OUTPUT whose name ends in .gz is gzip-compressed; without -o the document goes to
//     standard output.
//   rnaml_fixture -c DOCUMENT MOLECULE...
//     Reads DOCUMENT (validating) and compares it with what the MOLECULE arguments would
//     write. Exit status 1 when anything is printed while it is read (a validity warning) or
//     when the two differ.
//   rnaml_fixture -r DOCUMENT
//     Reads DOCUMENT (validating) and prints its numbers of molecules, models, bases and atoms.
// Exit status 2 for a wrong command line, a file that cannot be read or written, or a
// structure that cannot be written.
//
// Molecule k of the document gets the id "mk" and the names of its files as comment. A residue
// becomes a base: strand = its chain (none for a blank chain), position = its number,
// base-type = its residue type's key, insertion = its insertion code when not blank; each of
// its atoms, in the residue's order, an atom with the atom type's key and the coordinates
// (but the pseudo-atoms that reading a residue adds, which the tool's reader adds again). The
// keys are what the type registries parse back into the same types; a type for which that does
// not hold, or a residue that the document cannot carry (number -1 means "no position"),
// stops the conversion.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>
#include <zlib.h>

#include "AbstractModel.h"
#include "AtomType.h"
#include "ModelFactoryMethod.h"
#include "Molecule.h"
#include "Pdbstream.h"
#include "Residue.h"
#include "ResidueType.h"
#include "RnamlReader.h"

#include "marshaller.h"
#include "rnaml.h"

namespace
{
  using namespace ribozen;

  const char *const PROGNAME = "rnaml_fixture";

  // Stops the program with a message; the conversion has no partial result worth keeping.
  [[noreturn]] void fail (const std::string &message)
  {
    std::cerr << PROGNAME << ": " << message << std::endl;
    std::exit (2);
  }

  void usage ()
  {
    std::cerr << "usage: " << PROGNAME << " [-o OUTPUT] FILE[,FILE...] ...\n"
              << "       " << PROGNAME << " -c DOCUMENT FILE[,FILE...] ...\n"
              << "       " << PROGNAME << " -r DOCUMENT" << std::endl;
    std::exit (2);
  }

  std::vector<std::string> split (const std::string &text, char separator)
  {
    std::vector<std::string> parts;
    std::string::size_type start = 0, end;
    while ((end = text.find (separator, start)) != std::string::npos)
      {
        parts.push_back (text.substr (start, end - start));
        start = end + 1;
      }
    parts.push_back (text.substr (start));
    return parts;
  }

  std::string baseName (const std::string &path)
  {
    std::string::size_type slash = path.rfind ('/');
    return slash == std::string::npos ? path : path.substr (slash + 1);
  }

  // What the two roads must agree on, in document order.
  struct FlatAtom
  {
    const AtomType *type;
    float x, y, z;
  };
  struct FlatResidue
  {
    ResId id;
    const ResidueType *type;
    std::vector<FlatAtom> atoms;
  };
  typedef std::vector<FlatResidue> FlatModel;
  struct FlatMolecule
  {
    // The base names of the PDB files, for the molecule's comment.
    std::string files;
    std::vector<FlatModel> models;
  };

  // Appends the models of a molecule, whichever road read it. The pseudo-atoms of each
  // residue's frame are no data of a file: reading computes them again.
  void flattenInto (const Molecule &molecule, FlatMolecule &flat)
  {
    for (const AbstractModel &model : molecule)
      {
        FlatModel residues;
        for (const Residue &residue : model)
          {
            FlatResidue r { residue.getResId (), residue.getType (), {} };
            for (Residue::const_iterator atom = residue.begin (); atom != residue.end (); ++atom)
              if (!atom->getType ()->isPseudo ())
                r.atoms.push_back ({ atom->getType (), atom->getX (), atom->getY (), atom->getZ () });
            residues.push_back (std::move (r));
          }
        flat.models.push_back (std::move (residues));
      }
  }

  // The models of the PDB files of one argument, read as the tool reads a PDB file (graph
  // models, which keep the first of two residues with one identifier).
  FlatMolecule readPdb (const std::string &argument)
  {
    FlatMolecule flat;
    for (const std::string &name : split (argument, ','))
      {
        izfPdbstream in (name.c_str ());
        if (in.fail ())
          fail ("cannot open PDB file '" + name + "'");
        const GraphModelFM factory;
        Molecule molecule (&factory);
        in >> molecule;
        if (in.rdbuf ()->has_error ())
          fail ("read error in '" + name + "': " + in.rdbuf ()->error_text ());
        if (molecule.empty ())
          fail ("no model in '" + name + "'");
        flattenInto (molecule, flat);
        flat.files += (flat.files.empty () ? "" : " ") + baseName (name);
      }
    return flat;
  }

  std::string describe (const FlatResidue &residue)
  {
    std::ostringstream os;
    os << "residue " << residue.id << " (" << residue.type->toString () << ")";
    return os.str ();
  }

  // The records of one molecule; the caller owns them.
  rnamlMolecule* toRecords (const FlatMolecule &flat, std::size_t number)
  {
    rnamlMolecule *molecule = rnamlnewMolecule ();
    rnamlsetMoleculeId (molecule, ("m" + std::to_string (number)).c_str ());
    rnamlsetObjectComment (molecule, flat.files.c_str ());
    rnamlStructure *structure = rnamlnewStructure ();
    for (const FlatModel &residues : flat.models)
      {
        rnamlModel *model = rnamlnewModel ();
        for (const FlatResidue &residue : residues)
          {
            const std::string &typeKey = residue.type->toString ();
            if (ResidueType::parseType (typeKey) != residue.type)
              fail (describe (residue) + ": its type does not read back from its key");
            // -1 is the document's "no position" and the byte 255 its "no insertion code".
            if (residue.id.getResNo () == -1
                || (unsigned char) residue.id.getInsertionCode () == 255)
              fail (describe (residue) + ": its identifier cannot be written");

            rnamlBase *base = rnamlnewBase ();
            if (residue.id.getChainId () != ' ')
              rnamlsetBaseStrand (base, std::string (1, residue.id.getChainId ()).c_str ());
            rnamlsetBasePosition (base, residue.id.getResNo ());
            rnamlsetBaseBaseType (base, typeKey.c_str ());
            if (residue.id.getInsertionCode () != ' ')
              rnamlsetBaseInsertion (base, residue.id.getInsertionCode ());
            for (const FlatAtom &a : residue.atoms)
              {
                const std::string &atomKey = a.type->toString ();
                if (AtomType::parseType (atomKey) != a.type)
                  fail (describe (residue) + ": atom type " + atomKey
                        + " does not read back from its key");
                rnamlAtom *atom = rnamlnewAtom ();
                rnamlsetAtomAtomType (atom, atomKey.c_str ());
                rnamlsetAtomX (atom, a.x);
                rnamlsetAtomY (atom, a.y);
                rnamlsetAtomZ (atom, a.z);
                rnamladdBaseAtom (base, atom);
              }
            rnamladdModelBase (model, base);
          }
        rnamladdStructureModel (structure, model);
      }
    rnamlsetMoleculeStructure (molecule, structure);
    return molecule;
  }

  // The indented document, as the marshaller prints it on a system file.
  std::string marshal (const rnamlRnaml *root)
  {
    std::unique_ptr<FILE, int (*) (FILE*)> file (std::tmpfile (), &std::fclose);
    if (!file)
      fail ("cannot make a temporary file");
    rnamlMarshaller *marshaller = rnamlnewMarshaller ();
    rnamlsetMarshallerFormatted (marshaller, 1);
    rnamlmarshallMarshaller (marshaller, root, file.get ());
    rnamldeleteMarshaller (marshaller);
    std::string text;
    std::rewind (file.get ());
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread (buffer, 1, sizeof buffer, file.get ())) > 0)
      text.append (buffer, n);
    if (std::ferror (file.get ()))
      fail ("cannot read back the temporary file");
    return text;
  }

  bool endsWith (const std::string &text, const char *suffix)
  {
    const std::size_t n = std::strlen (suffix);
    return text.size () >= n && text.compare (text.size () - n, n, suffix) == 0;
  }

  // Plain, or gzip at the best compression: zlib writes no time stamp, so that the same
  // document compresses to the same bytes.
  void writeDocument (const std::string &text, const std::string &output)
  {
    if (output.empty ())
      {
        std::cout << text;
        std::cout.flush ();
        if (!std::cout)
          fail ("write error on standard output");
        return;
      }
    if (endsWith (output, ".gz"))
      {
        gzFile gz = gzopen (output.c_str (), "wb9");
        if (gz == nullptr)
          fail ("cannot write '" + output + "'");
        const bool written = text.empty ()
          || gzwrite (gz, text.data (), (unsigned int) text.size ()) == (int) text.size ();
        if (gzclose (gz) != Z_OK || !written)
          fail ("write error on '" + output + "'");
        return;
      }
    FILE *file = std::fopen (output.c_str (), "w");
    if (file == nullptr)
      fail ("cannot write '" + output + "'");
    const bool written = std::fwrite (text.data (), 1, text.size (), file) == text.size ();
    if (std::fclose (file) != 0 || !written)
      fail ("write error on '" + output + "'");
  }

  // Standard error goes to a temporary file between construction and text(): the XML engine
  // prints its warnings there with stdio.
  class StderrCapture
  {
    std::unique_ptr<FILE, int (*) (FILE*)> file;
    int saved;

  public:
    StderrCapture () : file (std::tmpfile (), &std::fclose), saved (-1)
    {
      if (!file)
        fail ("cannot make a temporary file");
      std::fflush (stderr);
      saved = dup (2);
      if (saved < 0 || dup2 (fileno (file.get ()), 2) < 0)
        fail ("cannot redirect standard error");
    }
    StderrCapture (const StderrCapture&) = delete;
    StderrCapture& operator= (const StderrCapture&) = delete;
    ~StderrCapture () { restore (); }

    void restore ()
    {
      if (saved < 0)
        return;
      std::fflush (stderr);
      dup2 (saved, 2);
      close (saved);
      saved = -1;
    }

    std::string text ()
    {
      restore ();
      std::string captured;
      std::rewind (file.get ());
      int c;
      while ((c = std::fgetc (file.get ())) != EOF)
        captured += (char) c;
      return captured;
    }
  };

  // Every molecule of the document, read by the tool's RNAML reader (validating) into graph
  // models, as the PDB files are read.
  std::vector<FlatMolecule> readDocument (const std::string &name)
  {
    const GraphModelFM factory;
    RnamlReader reader (name.c_str (), &factory);
    std::vector<FlatMolecule> molecules;
    while (Molecule *read = reader.read ())
      {
        std::unique_ptr<Molecule> molecule (read);
        molecules.emplace_back ();
        flattenInto (*molecule, molecules.back ());
      }
    return molecules;
  }

  // The first difference, or the empty text.
  std::string compare (const std::vector<FlatMolecule> &expected,
                       const std::vector<FlatMolecule> &actual)
  {
    std::ostringstream os;
    if (expected.size () != actual.size ())
      {
        os << actual.size () << " molecules instead of " << expected.size ();
        return os.str ();
      }
    for (std::size_t m = 0; m < expected.size (); ++m)
      {
        const std::vector<FlatModel> &em = expected[m].models, &am = actual[m].models;
        os << "molecule " << m + 1;
        if (em.size () != am.size ())
          return os.str () + ": " + std::to_string (am.size ()) + " models instead of "
            + std::to_string (em.size ());
        for (std::size_t k = 0; k < em.size (); ++k)
          {
            os << ", model " << k + 1;
            if (em[k].size () != am[k].size ())
              return os.str () + ": " + std::to_string (am[k].size ()) + " bases instead of "
                + std::to_string (em[k].size ());
            for (std::size_t i = 0; i < em[k].size (); ++i)
              {
                const FlatResidue &e = em[k][i], &a = am[k][i];
                if (e.id != a.id || e.type != a.type || e.atoms.size () != a.atoms.size ())
                  return os.str () + ": " + describe (a) + " with " + std::to_string (a.atoms.size ())
                    + " atoms instead of " + describe (e) + " with "
                    + std::to_string (e.atoms.size ());
                for (std::size_t j = 0; j < e.atoms.size (); ++j)
                  {
                    const FlatAtom &ea = e.atoms[j], &aa = a.atoms[j];
                    if (ea.type != aa.type || ea.x != aa.x || ea.y != aa.y || ea.z != aa.z)
                      return os.str () + ": " + describe (e) + ", atom " + std::to_string (j + 1)
                        + " (" + ea.type->toString () + ") differs";
                  }
              }
          }
        os.str ("");
      }
    return "";
  }

  int check (const std::string &document, const std::vector<FlatMolecule> &expected)
  {
    StderrCapture capture;
    const std::vector<FlatMolecule> actual = readDocument (document);
    const std::string printed = capture.text ();
    if (!printed.empty ())
      {
        std::cerr << PROGNAME << ": reading '" << document << "' printed:\n" << printed;
        return 1;
      }
    if (actual.empty ())
      fail ("no RNAML molecule in '" + document + "'");
    const std::string difference = compare (expected, actual);
    if (!difference.empty ())
      {
        std::cerr << PROGNAME << ": '" << document << "' differs: " << difference << std::endl;
        return 1;
      }
    std::cout << document << ": valid, same as its PDB files" << std::endl;
    return 0;
  }

  int count (const std::string &document)
  {
    const std::vector<FlatMolecule> molecules = readDocument (document);
    if (molecules.empty ())
      fail ("no RNAML molecule in '" + document + "'");
    std::size_t models = 0, bases = 0, atoms = 0;
    for (const FlatMolecule &molecule : molecules)
      for (const FlatModel &model : molecule.models)
        {
          ++models;
          bases += model.size ();
          for (const FlatResidue &residue : model)
            atoms += residue.atoms.size ();
        }
    std::cout << molecules.size () << " molecules, " << models << " models, " << bases
              << " bases, " << atoms << " atoms" << std::endl;
    return 0;
  }
}

int main (int argc, char *argv[])
{
  std::string output, checked, counted;
  int c;
  while ((c = getopt (argc, argv, "o:c:r:")) != -1)
    switch (c)
      {
      case 'o': output = optarg; break;
      case 'c': checked = optarg; break;
      case 'r': counted = optarg; break;
      default: usage ();
      }
  const int modes = !output.empty () + !checked.empty () + !counted.empty ();
  if (modes > 1 || (!counted.empty () ? optind != argc : optind == argc))
    usage ();

  if (!counted.empty ())
    return count (counted);

  std::vector<FlatMolecule> molecules;
  for (int i = optind; i < argc; ++i)
    molecules.push_back (readPdb (argv[i]));
  if (!checked.empty ())
    return check (checked, molecules);

  rnamlRnaml *root = rnamlnewRnaml ();
  rnamlsetRnamlVersion (root, "1.1");
  for (std::size_t m = 0; m < molecules.size (); ++m)
    rnamladdRnamlChild (root, toRecords (molecules[m], m + 1));
  const std::string text = marshal (root);
  rnamldeleteRnaml (root);
  writeDocument (text, output);
  return EXIT_SUCCESS;
}
