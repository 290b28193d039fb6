// The shared statics of the PDB streams (the naming tables, made on first use, and the
// type-name services over them) and the PDB reader.
#include "Pdbstream.h"

#include <iostream>
#include <locale>
#include <sstream>

#include "Atom.h"
#include "AtomType.h"
#include "Exception.h"
#include "Messagestream.h"
#include "Residue.h"
#include "ResidueType.h"
#include "TypeRepresentationTables.h"

namespace ribozen
{
  const unsigned int Pdbstream::LINELENGTH;
  const unsigned int Pdbstream::PDB;
  const unsigned int Pdbstream::AMBER;

  const PdbAtomTypeRepresentationTable *Pdbstream::pdbAtomTypeParseTable = nullptr;
  const AmberAtomTypeRepresentationTable *Pdbstream::amberAtomTypeParseTable = nullptr;
  const PdbResidueTypeRepresentationTable *Pdbstream::pdbResidueTypeParseTable = nullptr;
  const AmberResidueTypeRepresentationTable *Pdbstream::amberResidueTypeParseTable = nullptr;

  namespace
  {
    template <typename T>
    const TypeRepresentationTables<T>* table (const TypeRepresentationTables<T> *pdb,
                                              const TypeRepresentationTables<T> *amber,
                                              unsigned int convention, const char *operation,
                                              int line)
    {
      if (convention == Pdbstream::PDB)
        return pdb;
      if (convention == Pdbstream::AMBER)
        return amber;

      IntLibException ex ("", "lib/Pdbstream", line);
      ex << "Unknown table type " << convention << " in Pdbstream::" << operation << ".";
      throw ex;
    }
  }

  void Pdbstream::init ()
  {
    if (pdbAtomTypeParseTable != nullptr)
      return;
    pdbAtomTypeParseTable = new PdbAtomTypeRepresentationTable ();
    amberAtomTypeParseTable = new AmberAtomTypeRepresentationTable ();
    pdbResidueTypeParseTable = new PdbResidueTypeRepresentationTable ();
    amberResidueTypeParseTable = new AmberResidueTypeRepresentationTable ();
  }

  const ResidueType* Pdbstream::parseResidueType (const char *name, unsigned int convention)
  {
    init ();
    return table<ResidueType> (pdbResidueTypeParseTable, amberResidueTypeParseTable,
                               convention, "parseResidueType", __LINE__)->parseType (name);
  }

  const char* Pdbstream::stringifyResidueType (const ResidueType *type, unsigned int convention)
  {
    init ();
    return table<ResidueType> (pdbResidueTypeParseTable, amberResidueTypeParseTable,
                               convention, "stringifyResidueType", __LINE__)->toString (type);
  }

  const AtomType* Pdbstream::parseAtomType (const char *name, unsigned int convention)
  {
    init ();
    return table<AtomType> (pdbAtomTypeParseTable, amberAtomTypeParseTable,
                            convention, "parseAtomType", __LINE__)->parseType (name);
  }

  const char* Pdbstream::stringifyAtomType (const AtomType *type, unsigned int convention)
  {
    init ();
    return table<AtomType> (pdbAtomTypeParseTable, amberAtomTypeParseTable,
                            convention, "stringifyAtomType", __LINE__)->toString (type);
  }

  std::string Pdbstream::trim (const std::string &str)
  {
    static const char blanks[] = " \t\n\r\f";
    std::string::size_type first = str.find_first_not_of (blanks);

    if (first == std::string::npos)
      return std::string ();
    return str.substr (first, str.find_last_not_of (blanks) - first + 1);
  }

  // PDB reader.

  namespace
  {
    // A number at the start of a fixed field: leading blanks skipped, the longest prefix
    // that forms a number taken, the rest of the field ignored.
    template <typename N>
    bool readField (const std::string &line, std::string::size_type pos,
                    std::string::size_type len, N &value)
    {
      std::istringstream iss (line.substr (pos, len));
      iss.imbue (std::locale::classic ());
      iss >> value;
      return ! iss.fail ();
    }

    [[noreturn]] void readFailed (int line)
    {
      IntLibException ex ("", "lib/Pdbstream", line);
      ex << "read failed";
      throw ex;
    }
  }

  iPdbstream::iPdbstream ()
    : std::istream (std::cin.rdbuf ()), header (true)
  {
    _init ();
  }

  iPdbstream::iPdbstream (std::streambuf *sb)
    : std::istream (sb), header (true)
  {
    _init ();
  }

  void iPdbstream::_init ()
  {
    header_read = false;
    use_cached_line = false;
    rtype = ResidueType::rNull;
    rid = ResId ();
    ratom = nullptr;
    modelNb = 1;
    eomFlag = false;
    pdbType = Pdbstream::PDB;
    altloc = ' ';
    Pdbstream::init ();
    atomTypeParseTable = Pdbstream::pdbAtomTypeParseTable;
    residueTypeParseTable = Pdbstream::pdbResidueTypeParseTable;
  }

  iPdbstream::~iPdbstream ()
  {
    delete ratom;
  }

  void iPdbstream::setPDBType (unsigned int t)
  {
    pdbType = t;
    if (t == Pdbstream::AMBER)
      {
        atomTypeParseTable = Pdbstream::amberAtomTypeParseTable;
        residueTypeParseTable = Pdbstream::amberResidueTypeParseTable;
      }
    else
      {
        atomTypeParseTable = Pdbstream::pdbAtomTypeParseTable;
        residueTypeParseTable = Pdbstream::pdbResidueTypeParseTable;
      }
  }

  void iPdbstream::close ()
  {
    header.clear (false);
    use_cached_line = false;
    eomFlag = true;
    delete ratom;
    ratom = nullptr;
  }

  void iPdbstream::clear ()
  {
    std::istream::clear ();
    header_read = false;
    use_cached_line = false;
    rtype = ResidueType::rNull;
    rid = ResId ();
    delete ratom;
    ratom = nullptr;
    modelNb = 1;
    eomFlag = false;
    altloc = ' ';
  }

  iPdbstream& iPdbstream::readLine (std::string &line)
  {
    if (use_cached_line)
      {
        use_cached_line = false;
        line = cached_line;
        return *this;
      }

    cached_line.clear ();
    std::getline (*this, cached_line);
    if (eof ())
      {
        // zlib ends a corrupt or truncated file like a normal one; only the buffer knows.
        zstreambuf *zbuf = dynamic_cast<zstreambuf*> (std::istream::rdbuf ());
        if (zbuf != nullptr && zbuf->has_error ())
          setstate (std::ios_base::badbit);
        else if (! fail ())
          // A last line without a line end was extracted: the next read reports the end.
          std::istream::clear (rdstate () & ~std::ios_base::eofbit);
      }
    line = cached_line;
    return *this;
  }

  Atom* iPdbstream::cacheAtom ()
  {
    std::string line;

    rtype = ResidueType::rNull;
    rid = ResId ();
    delete ratom;
    ratom = nullptr;

    while (true)
      {
        readLine (line);
        // A line was extracted unless the fail bit is set; then the end of input is normal.
        if (bad () || (fail () && ! eof ()))
          readFailed (__LINE__);
        if (fail ())
          return ratom;

        line.resize (Pdbstream::LINELENGTH, ' ');
        std::string rectype = Pdbstream::trim (line.substr (0, 6));

        if (rectype == "ENDMDL")
          {
            ++modelNb;
            eomFlag = true;
            continue;
          }
        if (rectype == "END")
          {
            eomFlag = true;
            continue;
          }
        if (rectype != "ATOM" && rectype != "HETATM")
          continue;

        char c = line[16];
        if (altloc != ' ' && c != ' ' && c != altloc)
          {
            gErr (3) << "Warning: ignored ATOM record with second alternate location {"
                     << line << "}." << std::endl;
            continue;
          }
        altloc = c;

        float x, y, z;
        int number;
        if (readField (line, 30, 8, x) && readField (line, 38, 8, y)
            && readField (line, 46, 8, z))
          {
            const AtomType *atype = atomTypeParseTable->parseType (Pdbstream::trim (line.substr (12, 4)));
            rtype = residueTypeParseTable->parseType (Pdbstream::trim (line.substr (17, 3)));
            if (readField (line, 22, 4, number))
              {
                rid = ResId (line[21], number, line[26]);
                ratom = new Atom (x, y, z, atype);
                return ratom;
              }
          }
        gErr (1) << "Warning: ignored corrupted ATOM record {" << line << "}." << std::endl;
      }
  }

  iPdbstream& iPdbstream::read (Residue &res)
  {
    _read_header ();
    if (ratom == nullptr)
      cacheAtom ();
    if (ratom != nullptr)
      {
        const ResId id = rid;
        const ResidueType *type = rtype;

        eomFlag = false;
        res.clear ();
        res.setType (type);
        res.setResId (id);
        do
          {
            res.insert (*ratom);
            cacheAtom ();
          }
        while (! eom () && rid == id && rtype == type);

        if (res.size () > 0)
          {
            // A ribonucleotide without O2' but with C2' is the deoxy form; there is no
            // DNA uracil, so U reads as T.
            const ResidueType *rt = res.getType ();
            if (rt->isNucleicAcid () && ! res.contains (AtomType::aO2p)
                && res.contains (AtomType::aC2p))
              {
                if (rt == ResidueType::rRA)
                  res.setType (ResidueType::rDA);
                else if (rt == ResidueType::rRC)
                  res.setType (ResidueType::rDC);
                else if (rt == ResidueType::rRG)
                  res.setType (ResidueType::rDG);
                else if (rt == ResidueType::rRU)
                  res.setType (ResidueType::rDT);
              }
            res.finalize ();
          }
      }
    gOut (6) << "> Read residue " << res << std::endl;
    return *this;
  }

  iPdbstream& iPdbstream::read (Atom &atom)
  {
    _read_header ();
    if (ratom == nullptr)
      cacheAtom ();
    if (ratom != nullptr)
      {
        eomFlag = false;
        if (&atom != ratom)
          atom.set (*ratom, ratom->getType ());
        cacheAtom ();
      }
    return *this;
  }

  iPdbstream& operator>> (iPdbstream &ips, Residue &res)
  {
    return ips.read (res);
  }

  iPdbstream& operator>> (iPdbstream &ips, Atom &atom)
  {
    return ips.read (atom);
  }

  void iPdbstream::_read_header ()
  {
    if (! header_read)
      {
        header_read = true;
        header.read (*this);
      }
  }

  izfPdbstream::izfPdbstream ()
  {
    std::istream::rdbuf (&buf);
  }

  izfPdbstream::izfPdbstream (const char *name, std::ios_base::openmode mode)
  {
    std::istream::rdbuf (&buf);
    open (name, mode);
  }

  void izfPdbstream::open (const char *name, std::ios_base::openmode mode)
  {
    if (buf.open (name, mode, 1) == nullptr)
      setstate (std::ios_base::failbit);
    iPdbstream::open ();
  }

  void izfPdbstream::close ()
  {
    iPdbstream::close ();
    if (buf.close () == nullptr)
      setstate (std::ios_base::failbit);
  }
}
