-- The empty folder store that a first start copies into place.
CREATE TABLE TBMAIN (
    RKEY INTEGER,       -- key of the folder; names its entry in the holding folder
    FNAME TEXT,         -- the folder's own name
    OLDPATH TEXT,       -- the path of its parent, ending in "/"
    STATUS SMALLINT     -- 1 hidden, 0 visible
);
CREATE TABLE REGB (
    ID1 INTEGER,        -- 101: the master password in its stored form
    VAL1 TEXT
);
CREATE TABLE PSWB (
    RKEY INTEGER,
    PTITTLE TEXT,       -- the five texts are stored enciphered under the card key
    PUSER TEXT,
    PSW TEXT,
    PNOTE TEXT,
    PLINK TEXT
);
-- The kind of a folder, kept by the program when it makes the folder: a row
-- of TBMAIN with no row here is a plain folder.
CREATE TABLE TBKIND (
    RKEY INTEGER,       -- the folder's key in TBMAIN
    KIND SMALLINT       -- 1 encrypted with gocryptfs
);
