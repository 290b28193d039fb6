// The shared statics of the PDB streams (the naming tables, made on first use, and the
// type-name services over them) and the PDB reader.
#include "Pdbstream.h"

#include <iostream>

#include "Exception.h"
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
    modelNb = 1;
    eomFlag = false;
    pdbType = Pdbstream::PDB;
    Pdbstream::init ();
    atomTypeParseTable = Pdbstream::pdbAtomTypeParseTable;
    residueTypeParseTable = Pdbstream::pdbResidueTypeParseTable;
  }

  iPdbstream::~iPdbstream ()
  {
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
  }

  void iPdbstream::clear ()
  {
    std::istream::clear ();
    header_read = false;
    use_cached_line = false;
    modelNb = 1;
    eomFlag = false;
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
