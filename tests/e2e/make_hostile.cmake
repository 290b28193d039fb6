# Writes the large hostile inputs of the end-to-end tests into DIR; they are made here rather
# than kept in the repository. Called by CTest as cmake -P with DIR, DATA (tests/data) and
# DAMAGE_GZIP (the damage_gzip tool).
#   same-place.pdb       36,000 one-atom residues (2.9 MB), all at one coordinate
#   entity-overflow.pdb  an XML document whose entity is too large for the scanner to push
#                        back, before the records of pair-gc.pdb
#   long-value.pdb       an RNAML document whose attribute value, cut by a line end every 80
#                        bytes, passes 16 MiB (17 MB), before the records of pair-gc.pdb
#   long-text.pdb        an RNAML document whose text, one token of lines of 64 bytes, is
#                        16 MiB and one byte long, before the records of pair-gc.pdb
#   long-coordinates.xml an RNAML document whose coordinates text, in pieces of 1 MiB cut by
#                        comments, is 17 MiB long
#   GNRA-cr.pdb          GNRA.pdb with a carriage return alone at each line end
#   GNRA-alt-models.pdb  GNRA.pdb twice, as model 1 with alternate location A on every
#                        atom record and model 2 with B
#   damaged-<reader>-<kind>.gz  GNRA.pdb (reader pdb), GNRA.rnaml.xml (rnaml) and pair-gc.bin.gz
#                        (binary) as gzip, damaged by DAMAGE_GZIP (start, middle, trailer, cut)
#   damaged-<reader>-lone-magic.gz  the same files' first halves as a gzip member, then the
#                        first byte of a second member alone (DAMAGE_GZIP -m)
#   cut-<reader>-window.gz  1ehz.pdb.gz (reader pdb) and 1ehz.rnaml.xml.gz (rnaml) cut by
#                        DAMAGE_GZIP where zlib's own reader took the cut data for a whole file
#   GNRA-long.rnaml.xml  GNRA.rnaml.xml with its model 64 times (1.3 MB)
#   GNRA-long-cut.rnaml.xml  its first 1,200,000 bytes
#   GNRA-long.pdb        GNRA.pdb as 110 models (1.2 MB)
#   damaged-long-<kind>.gz  GNRA.rnaml.xml with a comment of 4 MB of random letters and
#                        digits before its molecule, as gzip (3 MB), damaged by DAMAGE_GZIP
file(MAKE_DIRECTORY "${DIR}")

# Residue numbers 1000 to 9999 on four chains fill the fixed columns without padding; the
# lines go out a hundred at a time.
set(file "${DIR}/same-place.pdb")
file(WRITE "${file}" "")
foreach(chain A B C D)
  foreach(thousands RANGE 1 9)
    foreach(hundreds RANGE 0 9)
      set(block "")
      foreach(tens RANGE 0 9)
        foreach(units RANGE 0 9)
          string(APPEND block "ATOM      1  P     G ${chain}${thousands}${hundreds}${tens}${units}"
                              "       1.000   2.000   3.000  1.00  0.00\n")
        endforeach()
      endforeach()
      file(APPEND "${file}" "${block}")
    endforeach()
  endforeach()
endforeach()

# 30,000 bytes of replacement text, pushed back at once into a buffer of 16 KiB.
string(REPEAT "x" 10000 text)
file(READ "${DATA}/pair-gc.pdb" records)
file(WRITE "${DIR}/entity-overflow.pdb"
  "<!DOCTYPE a [<!ENTITY % p '${text}'><!ENTITY big '%p;%p;%p;'>]><a>&big;</a>\n${records}")

# 210 blocks of 1024 lines of 80 bytes: 17.2 MB in one attribute value.
string(REPEAT "x" 79 line)
string(REPEAT "${line}\n" 1024 block)
set(file "${DIR}/long-value.pdb")
file(WRITE "${file}" "<rnaml version=\"1.1\"><molecule id=\"")
foreach(i RANGE 1 210)
  file(APPEND "${file}" "${block}")
endforeach()
file(APPEND "${file}" "\"/></rnaml>\n${records}")

# 256 blocks of 1024 lines of 64 bytes, and one byte more, in one run of character data.
string(REPEAT "y" 63 line)
string(REPEAT "${line}\n" 1024 block)
set(file "${DIR}/long-text.pdb")
file(WRITE "${file}" "<rnaml version=\"1.1\"><molecule id=\"m1\">")
foreach(i RANGE 1 256)
  file(APPEND "${file}" "${block}")
endforeach()
file(APPEND "${file}" "y</molecule></rnaml>\n${records}")

# 17 pieces of 16,384 lines of 64 bytes, each piece a run of its own.
string(REPEAT "1.000 " 10 line)
string(REPEAT "${line}2.0\n" 16384 block)
set(file "${DIR}/long-coordinates.xml")
file(WRITE "${file}" "<rnaml version=\"1.1\"><molecule id=\"m1\"><structure><model><base>"
                     "<position>1</position><base-type>G</base-type><atom><atom-type>P</atom-type>"
                     "<coordinates>")
foreach(i RANGE 1 17)
  file(APPEND "${file}" "${block}<!-- ${i} MiB -->")
endforeach()
file(APPEND "${file}" "</coordinates></atom></base></model></structure></molecule></rnaml>\n")

file(READ "${DATA}/GNRA.pdb" gnra)
string(REPLACE "\n" "\r" cr "${gnra}")
file(WRITE "${DIR}/GNRA-cr.pdb" "${cr}")

# Column 17 of every record, which all are ATOM records, holds the location.
string(REGEX REPLACE "(ATOM  ..........) " "\\1A" alt_a "${gnra}")
string(REGEX REPLACE "(ATOM  ..........) " "\\1B" alt_b "${gnra}")
file(WRITE "${DIR}/GNRA-alt-models.pdb"
  "MODEL        1\n${alt_a}ENDMDL\nMODEL        2\n${alt_b}ENDMDL\nEND\n")

foreach(source IN ITEMS "pdb|GNRA.pdb" "rnaml|GNRA.rnaml.xml" "binary|pair-gc.bin.gz")
  string(REPLACE "|" ";" source "${source}")
  list(GET source 0 reader)
  list(GET source 1 file)
  execute_process(COMMAND "${DAMAGE_GZIP}" "${DATA}/${file}" "${DIR}/damaged-${reader}"
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "damage_gzip failed on ${file}")
  endif()
  execute_process(COMMAND "${DAMAGE_GZIP}" -m "${DATA}/${file}" "${DIR}/damaged-${reader}"
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "damage_gzip -m failed on ${file}")
  endif()
endforeach()

foreach(source IN ITEMS "pdb|1ehz.pdb.gz" "rnaml|1ehz.rnaml.xml.gz")
  string(REPLACE "|" ";" source "${source}")
  list(GET source 0 reader)
  list(GET source 1 file)
  execute_process(COMMAND "${DAMAGE_GZIP}" -w "${DATA}/${file}" "${DIR}/cut-${reader}"
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "damage_gzip -w failed on ${file}")
  endif()
endforeach()

# Inputs longer than the replay cap of the test build of the tool (1 MiB).
file(READ "${DATA}/GNRA.rnaml.xml" document)
string(FIND "${document}" "      <model>" first)
string(FIND "${document}" "    </structure>" last)
math(EXPR length "${last} - ${first}")
string(SUBSTRING "${document}" 0 ${first} head)
string(SUBSTRING "${document}" ${first} ${length} model)
string(SUBSTRING "${document}" ${last} -1 tail)
string(REPEAT "${model}" 64 models)
set(long "${head}${models}${tail}")
file(WRITE "${DIR}/GNRA-long.rnaml.xml" "${long}")
string(SUBSTRING "${long}" 0 1200000 cut)
file(WRITE "${DIR}/GNRA-long-cut.rnaml.xml" "${cut}")

set(file "${DIR}/GNRA-long.pdb")
file(WRITE "${file}" "")
foreach(number RANGE 1 110)
  string(LENGTH "${number}" digits)
  math(EXPR blanks "4 - ${digits}")
  string(REPEAT " " ${blanks} pad)
  file(APPEND "${file}" "MODEL     ${pad}${number}\n${gnra}ENDMDL\n")
endforeach()
file(APPEND "${file}" "END\n")

# Random text, so that the gzip form too is longer than the cap before the middle of its data.
string(FIND "${document}" "  <molecule" first)
string(SUBSTRING "${document}" 0 ${first} head)
string(SUBSTRING "${document}" ${first} -1 tail)
set(file "${DIR}/random-comment.rnaml.xml")
file(WRITE "${file}" "${head}<!--\n")
foreach(i RANGE 1 40)
  set(block "")
  foreach(j RANGE 1 100)
    math(EXPR seed "${i} * 1000 + ${j}")
    string(RANDOM LENGTH 999 RANDOM_SEED ${seed} line)
    string(APPEND block "${line}\n")
  endforeach()
  file(APPEND "${file}" "${block}")
endforeach()
file(APPEND "${file}" "-->\n${tail}")
execute_process(COMMAND "${DAMAGE_GZIP}" "${file}" "${DIR}/damaged-long" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "damage_gzip failed on ${file}")
endif()
