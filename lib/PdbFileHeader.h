// The descriptive part of a PDB file (classification, date, identifier, title, methods,
// authors, resolution, remarks), kept with every PDB stream and every molecule. A new
// header carries defaults naming the library, the user and the host; the setters keep the
// fixed-width fields of the HEADER record at their widths. The header records at the top of
// a PDB file are read into it by read, through the PDB reader's line primitives; it is
// written back as PDB header records, as a readable dump or as a binary record.
#ifndef RIBOZEN_PDBFILEHEADER_H
#define RIBOZEN_PDBFILEHEADER_H

#include <cstddef>
#include <list>
#include <map>
#include <ostream>
#include <string>
#include <utility>

namespace ribozen
{
  class iPdbstream;
  class oPdbstream;
  class iBinstream;
  class oBinstream;

  class PdbFileHeader
  {
    std::string classification;
    std::string date;
    std::string pdbId;
    std::string title;
    std::map<std::string, std::string> methods;
    std::list<std::string> authors;
    float resolution;
    std::list<std::pair<unsigned int, std::string> > remarks;
    std::list<std::string> unclassified;

  public:
    static const std::size_t linelength = 70;

    static const std::string ElectronDiffraction;
    static const std::string FiberDiffraction;
    static const std::string FluorescenceTransfer;
    static const std::string NeutronDiffraction;
    static const std::string NMR;
    static const std::string TheoreticalModel;
    static const std::string XRayDiffraction;

    PdbFileHeader (bool reset = true);
    PdbFileHeader (const PdbFileHeader &other) = default;
    ~PdbFileHeader () = default;
    PdbFileHeader& operator= (const PdbFileHeader &other) = default;

    const std::string& getClassification () const { return classification; }
    const std::string& getDate () const { return date; }
    const std::string& getPdbId () const { return pdbId; }
    const std::string& getTitle () const { return title; }
    const std::map<std::string, std::string>& getMethods () const { return methods; }
    const std::list<std::string>& getAuthors () const { return authors; }
    float getResolution () const { return resolution; }
    const std::list<std::pair<unsigned int, std::string> >& getRemarks () const { return remarks; }
    std::list<std::pair<unsigned int, std::string> >& getRemarks () { return remarks; }
    const std::list<std::string>& getUnclassified () const { return unclassified; }

    void setClassification (const std::string &str);
    void setDate ();
    void setDate (const std::string &str);
    void setDate (unsigned int day, unsigned int month, unsigned int year);
    void setPdbId (const std::string &str);
    void setTitle (const std::string &str) { title = str; }
    void setMethods (const std::map<std::string, std::string> &m) { methods = m; }
    void setAuthors (const std::list<std::string> &a) { authors = a; }
    void setResolution (float r);
    void setRemarks (const std::list<std::pair<unsigned int, std::string> > &r) { remarks = r; }
    void setUnclassified (const std::list<std::string> &u) { unclassified = u; }

    void addMethod (const std::string &name, const std::string &detail = "");
    void addAuthor (const std::string &author) { authors.push_back (author); }
    void addRemark (unsigned int number, const std::string &text) { remarks.push_back (std::make_pair (number, text)); }
    void addUnclassified (const std::string &text) { unclassified.push_back (text); }

    void clear (bool reset = true);

    // Replaces the record by the header records at the stream's position and stops at the
    // first other record, which is pushed back for the atom reader. Throws IntLibException
    // "read failed" when the stream fails.
    iPdbstream& read (iPdbstream &ips);

    // The HEADER, TITLE, EXPDTA and AUTHOR records (each only when it has something to
    // say), the resolution remark, then the unclassified remarks as REMARK 99 and the
    // numbered ones. Leaves the stream left-adjusted when a HEADER line was written.
    oPdbstream& write (oPdbstream &ops) const;
    // A readable dump, one field a line.
    std::ostream& write (std::ostream &os) const;

    // Binary record: everything but the numbered remarks. Reading stops a list early when
    // the stream stops being good; the caller tests the stream.
    oBinstream& write (oBinstream &obs) const;
    iBinstream& read (iBinstream &ibs);
  };

  iPdbstream& operator>> (iPdbstream &ips, PdbFileHeader &header);
  oPdbstream& operator<< (oPdbstream &ops, const PdbFileHeader &header);
  oBinstream& operator<< (oBinstream &obs, const PdbFileHeader &header);
  iBinstream& operator>> (iBinstream &ibs, PdbFileHeader &header);
}

namespace std
{
  ostream& operator<< (ostream &os, const ribozen::PdbFileHeader &header);
}

#endif
