<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A tiny German catalog for the tests: one text of the main window, one
     of a message box (its trailing blanks belong to the source text), and a
     question whose folder name German puts first. -->
<TS version="2.1" language="de_DE">
<context>
    <name>bv::FormLocker</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Please select a folder to be delete.  </source>
        <translation>Bitte einen Ordner zum Entfernen wählen.  </translation>
    </message>
    <message>
        <source>Are you sure want to remove the folder &apos;%1&apos; from private folders list ?</source>
        <translation>&apos;%1&apos; wirklich aus der Liste der privaten Ordner entfernen?</translation>
    </message>
</context>
</TS>
