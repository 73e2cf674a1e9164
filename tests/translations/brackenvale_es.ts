<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A tiny catalog for the tests, beside the German one: the two texts the
     tests show, so a test sees which language was chosen. -->
<TS version="2.1" language="es_ES">
<context>
    <name>bv::FormLocker</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Please select a folder to be delete.  </source>
        <translation>Elija una carpeta para quitar.  </translation>
    </message>
</context>
</TS>
