<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>app_Quelvix</name>
    <message>
        <source>Nm</source>
        <translation>N·m</translation>
    </message>
    <message>
        <source>cNm</source>
        <translation>cN·m</translation>
    </message>
    <message>
        <source>inlb</source>
        <translation>in·lb</translation>
    </message>
    <message>
        <source>ftlb</source>
        <translation>ft·lb</translation>
    </message>
</context>
</TS>
