#!/usr/bin/env bash
# The shipped bridge exports JNI_OnLoad and one entry per native of the host
# class, and no other JNI entry (no test natives).
# usage: check_exports.sh LIBRARY JniObject.java
set -euo pipefail
library=$1
host_class=$2
prefix=Java_com_vintrel_zumpelChina_jni_JniObject_
expected=$( (echo JNI_OnLoad
             sed -nE 's/.*static native void ([A-Za-z0-9_]+)\(.*/'"$prefix"'\1/p' "$host_class") | sort)
exported=$(nm -D --defined-only "$library" | awk '{print $3}' | grep -E '^(JNI_|Java_)' | sort)
if [ "$expected" != "$exported" ]; then
    echo "JNI entries of $library differ from the host class (< expected, > exported):"
    diff <(echo "$expected") <(echo "$exported") || true
    exit 1
fi
echo "$(echo "$exported" | wc -l) JNI entries, as the host class declares"
